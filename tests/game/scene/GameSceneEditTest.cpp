#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/areas/AreaQueries.h"
#include "game/areas/HintItem.h"
#include "game/areas/LoungeController.h"
#include "game/areas/VisualItem.h"
#include "game/pets/BowlItem.h"
#include "game/pets/FoodFloorController.h"
#include "game/ui/UI.h"
#include "game/ui/UIEditMode.h"
#include "game/ui/UIGeneral.h"
#include "game/shop/UIMine.h"
#include "game/shop/UIMineItem.h"
#include "game/ui/UIPopup.h"
#include "GameSceneTestSupport.h"
#include "support/LogLines.h"

namespace {

using catnook::AreaType;
using catnook::GameManager;
using catnook::ItemState;
using catnook::LoungeItemType;
using catnook::LoungeMapItem;
using catnook::UIEditMode;
using testing_support::GameSceneHarness;
using testing_support::TapOn;
using testing_support::Systems;

// The starting house: the family sofa on 17 (it may stand on 14-15 too), the
// coffee table on 13. Shelves and cupboards share the places 6 and 10.
constexpr int kSofaSlot = 17;
constexpr int kBigSofaSlot = 14;
constexpr int kTableSlot = 13;
constexpr int kShelfSlot = 6;
constexpr int kCupboardSlot = 10;

// The whole game on a house with a bookshelf and a cupboard besides the
// starting furniture (or the cupboard in storage), driven by the real
// controls the way a player does.
class GameSceneEditTest : public ::testing::Test {
protected:
    void StartHouse(bool cupboardPlaced) {
        GameManager& first = testing_support::StartFurnished(scene);
        first.AddLoungeItem(LoungeItemType::KeDeSach, 0, kShelfSlot);
        if (cupboardPlaced)
            first.AddLoungeItem(LoungeItemType::TuDo, 0, kCupboardSlot);
        else
            first.LoungeItems().push_back({LoungeItemType::TuDo, 0, ItemState::Unlock});
        scene.Quit();
        g = &scene.Restart();
        scene.harness().Advance(1.0);  // the start-up flash uncovers the house
    }

    void Tap(const std::string& name, double wait = 0.4) {
        engine::GameObject* control = scene.harness().Find(name);
        if (!control) throw std::logic_error("no active " + name);
        TapOn(scene, *control);
        scene.harness().Advance(wait);
    }
    void TapPiece(int slot) {
        const auto& placed = Systems(*g).loungeController->itemInMaps.at(static_cast<size_t>(slot));
        ASSERT_TRUE(catnook::AreaQueries::IsDrawn(placed)) << "nothing stands on " << slot;
        TapOn(scene, placed.item->Object());
        scene.harness().Advance(0.2);
    }
    void TapHint(int slot) {
        ASSERT_TRUE(HintShown(slot)) << "no place offered on " << slot;
        TapOn(scene, Hint(slot).Object());
        scene.harness().Advance(0.4);
    }
    void OpenFreeEditing() {
        Tap("menuBtn");
        Tap("settingBtn");
        Tap("moveBtn");
    }

    catnook::HintItem& Hint(int slot) {
        return *Systems(*g).loungeController->map.mapPos.at(static_cast<size_t>(slot)).hintItem;
    }
    bool HintShown(int slot) { return Hint(slot).Object().ActiveInHierarchy(); }
    std::vector<int> HintsShown() {
        std::vector<int> shown;
        for (const auto& pos : Systems(*g).loungeController->map.mapPos)
            if (pos.hintItem && pos.hintItem->Object().ActiveInHierarchy()) shown.push_back(pos.index);
        return shown;
    }
    std::string HintText() { return Systems(*g).ui->popup->editMode->hintTxt->GetText(); }
    bool HudShown() { return Systems(*g).ui->general->Object().ActiveSelf(); }
    // What stands on the slot, run-time and saved alike; the test fails when the two differ.
    LoungeMapItem Slot(int slot) {
        const auto& live = Systems(*g).loungeController->itemInMaps.at(static_cast<size_t>(slot));
        const LoungeMapItem& saved = g->Map().items.at(static_cast<size_t>(slot));
        EXPECT_EQ(live.isHasItem, saved.isHasItem) << "slot " << slot;
        EXPECT_EQ(catnook::AreaQueries::IsDrawn(live), live.isHasItem) << "slot " << slot;
        if (!saved.isHasItem) return {};
        EXPECT_EQ(live.ToSaved(), saved) << "slot " << slot;
        return saved;
    }
    ItemState State(LoungeItemType type, int index) {
        for (const auto& owned : g->LoungeItems())
            if (owned.type == type && owned.itemIndex == index) return owned.state;
        throw std::logic_error("not owned");
    }
    void ExpectSavedAsLive() {
        const auto saved = testing_support::SavedGame(scene);
        EXPECT_EQ(saved->Map().items, g->Map().items);
        EXPECT_EQ(saved->LoungeItems(), g->LoungeItems());
    }

    GameSceneHarness scene;
    GameManager* g = nullptr;
};

TEST_F(GameSceneEditTest, FreeEditingMovesReplacesStoresAndCancelsInTheRealLounge) {
    StartHouse(true);
    OpenFreeEditing();
    ASSERT_TRUE(UIEditMode::ins->isOnEditMode);
    EXPECT_FALSE(UIEditMode::ins->isEditFromShop);
    EXPECT_TRUE(g->isCanEdit);
    EXPECT_FALSE(HudShown());
    EXPECT_EQ(HintText(), UIEditMode::kPickText);

    // To a free place: the whole footprint moves and stays placed.
    TapPiece(kSofaSlot);
    EXPECT_EQ(HintsShown(), (std::vector<int>{kBigSofaSlot, kSofaSlot}));
    EXPECT_TRUE(Systems(*g).ui->popup->editMode->hasMoveMine->ActiveInHierarchy());
    EXPECT_EQ(HintText(), UIEditMode::kMoveText);
    TapHint(kBigSofaSlot);
    EXPECT_EQ(HintText(), UIEditMode::kPickText);
    const LoungeMapItem movedSofa{true, LoungeItemType::Sofa, 1, kBigSofaSlot};
    EXPECT_EQ(Slot(kBigSofaSlot), movedSofa);
    EXPECT_EQ(Slot(kBigSofaSlot + 1), movedSofa);
    EXPECT_EQ(Slot(kSofaSlot), LoungeMapItem{});
    EXPECT_EQ(State(LoungeItemType::Sofa, 1), ItemState::Equipped);
    EXPECT_TRUE(HintsShown().empty());
    EXPECT_FALSE(Systems(*g).ui->popup->editMode->hasMoveMine->ActiveInHierarchy());

    // Onto another piece's place: the lounge has no two-way swap, the piece
    // that stood there goes to storage.
    TapPiece(kShelfSlot);
    TapHint(kCupboardSlot);
    EXPECT_EQ(Slot(kCupboardSlot), (LoungeMapItem{true, LoungeItemType::KeDeSach, 0, kCupboardSlot}));
    EXPECT_EQ(Slot(kShelfSlot), LoungeMapItem{});
    EXPECT_EQ(State(LoungeItemType::TuDo, 0), ItemState::Unlock);
    EXPECT_EQ(State(LoungeItemType::KeDeSach, 0), ItemState::Equipped);

    // Stored.
    TapPiece(kTableSlot);
    Tap("moveMineBtn");
    EXPECT_EQ(Slot(kTableSlot), LoungeMapItem{});
    EXPECT_EQ(State(LoungeItemType::BanChinh, 0), ItemState::Unlock);

    // A move dropped halfway changes nothing and puts the places away.
    const auto before = g->Map().items;
    TapPiece(kBigSofaSlot);
    ASSERT_FALSE(HintsShown().empty());
    Tap("cancelBtn");
    EXPECT_EQ(g->Map().items, before);
    EXPECT_TRUE(HintsShown().empty());
    EXPECT_EQ(Slot(kBigSofaSlot), movedSofa);
    EXPECT_TRUE(Systems(*g).loungeController->itemInMaps[kBigSofaSlot].item->col->Enabled())
        << "it can be picked again";

    Tap("closeBtn");  // "Done"
    EXPECT_FALSE(UIEditMode::ins->isOnEditMode);
    EXPECT_FALSE(g->isCanEdit) << "the lounge's furniture takes no more taps";
    EXPECT_TRUE(HudShown());
    EXPECT_FALSE(Systems(*g).loungeController->itemInMaps[kBigSofaSlot].item->col->Enabled());
    ExpectSavedAsLive();
}

TEST_F(GameSceneEditTest, AStoredPieceIsPlacedAgainFromMyItems) {
    StartHouse(false);
    Tap("menuBtn");
    Tap("mineBtn");
    catnook::UIMineItem* cupboard = nullptr;
    for (engine::GameObject* o : scene.harness().GetWorld().FindAllActive("mineItem"))
        if (auto* entry = o->GetComponent<catnook::UIMineItem>(); entry && entry->itemName->GetText() == "Honey Cupboard")
            cupboard = entry;
    ASSERT_NE(cupboard, nullptr) << "the stored cupboard is listed";

    TapOn(scene, cupboard->btn->Object());
    scene.harness().Advance(0.5);
    EXPECT_TRUE(UIEditMode::ins->isEditFromShop);
    EXPECT_EQ(HintText(), std::string(UIEditMode::kPlaceText) + ": Honey Cupboard") << "the bar names the piece";
    EXPECT_EQ(HintsShown(), (std::vector<int>{kShelfSlot, kCupboardSlot}));
    TapHint(kCupboardSlot);
    Tap("closeBtn", 1.0);  // "Done"

    EXPECT_EQ(Slot(kCupboardSlot), (LoungeMapItem{true, LoungeItemType::TuDo, 0, kCupboardSlot}));
    EXPECT_EQ(Slot(kShelfSlot), (LoungeMapItem{true, LoungeItemType::KeDeSach, 0, kShelfSlot}));
    EXPECT_EQ(State(LoungeItemType::TuDo, 0), ItemState::Equipped);
    EXPECT_FALSE(UIEditMode::ins->isOnEditMode);
    EXPECT_FALSE(g->isCanEdit);
    EXPECT_TRUE(HintsShown().empty());
    EXPECT_TRUE(Systems(*g).ui->popup->mine->Object().ActiveInHierarchy()) << "my items come back";
    for (engine::GameObject* o : scene.harness().GetWorld().FindAllActive("mineItem"))
        EXPECT_NE(o->GetComponent<catnook::UIMineItem>()->itemName->GetText(), "Honey Cupboard");
    ExpectSavedAsLive();
}

TEST_F(GameSceneEditTest, DoneWaitsUntilTheStoredPieceIsDropped) {
    StartHouse(false);
    Tap("menuBtn");
    Tap("mineBtn");
    catnook::UIMineItem* cupboard = nullptr;
    for (engine::GameObject* o : scene.harness().GetWorld().FindAllActive("mineItem"))
        if (auto* entry = o->GetComponent<catnook::UIMineItem>(); entry && entry->itemName->GetText() == "Honey Cupboard")
            cupboard = entry;
    ASSERT_NE(cupboard, nullptr);
    TapOn(scene, cupboard->btn->Object());
    scene.harness().Advance(0.5);
    ASSERT_TRUE(UIEditMode::ins->isEditFromShop);

    EXPECT_FALSE(UIEditMode::ins->closeBtn->Interactable());
    Tap("closeBtn", 1.0);
    EXPECT_TRUE(UIEditMode::ins->isEditFromShop) << "the bar waits for a place";
    EXPECT_EQ(State(LoungeItemType::TuDo, 0), ItemState::Unlock) << "still in storage";
    EXPECT_FALSE(Slot(kCupboardSlot).isHasItem);

    // Storing it again from the bar keeps it in storage; the next placement waits again.
    Tap("moveMineBtn", 1.0);
    EXPECT_FALSE(UIEditMode::ins->isOnEditMode);
    EXPECT_EQ(State(LoungeItemType::TuDo, 0), ItemState::Unlock);
    ExpectSavedAsLive();
}

TEST_F(GameSceneEditTest, AtLoadAPlacedRecordOnNoSlotGoesBackToStorage) {
    // The fault's leftover: the cupboard's record says placed, no slot holds it.
    GameManager& first = testing_support::StartFurnished(scene);
    first.LoungeItems().push_back({LoungeItemType::TuDo, 0, ItemState::Equipped});
    scene.Quit();
    testing_support::LogLines log;
    g = &scene.Restart();
    scene.harness().Advance(1.0);
    EXPECT_EQ(State(LoungeItemType::TuDo, 0), ItemState::Unlock);
    EXPECT_EQ(State(LoungeItemType::Sofa, 1), ItemState::Equipped) << "a piece that stands on its slot stays";
    EXPECT_TRUE(log.HasInfo("Lounge map: 1 placed items stand in no slot, back to storage"));

    // And it is offered in My items again.
    Tap("menuBtn");
    Tap("mineBtn");
    bool listed = false;
    for (engine::GameObject* o : scene.harness().GetWorld().FindAllActive("mineItem"))
        listed = listed || o->GetComponent<catnook::UIMineItem>()->itemName->GetText() == "Honey Cupboard";
    EXPECT_TRUE(listed);
}

TEST_F(GameSceneEditTest, ABowlGoesOnTheFrontRowWithTheBarOutOfTheWayAndBackToStorage) {
    StartHouse(true);
    constexpr int kFrontSlot = 8;  // the middle of the row nearest the player
    catnook::FoodFloorController& floor = *Systems(*g).foodFloorController;
    const auto bowlsListed = [this] {
        std::vector<std::string> names;
        for (engine::GameObject* o : scene.harness().GetWorld().FindAllActive("mineItem"))
            names.push_back(o->GetComponent<catnook::UIMineItem>()->itemName->GetText());
        return names;
    };
    Tap("menuBtn");
    Tap("mineBtn");
    TapOn(scene, catnook::UIPopup::As<catnook::UIMine>(Systems(*g).ui->popup->mine)->tabItems[catnook::UIMine::kBowlsTab]->btn->Object());
    scene.harness().Advance(0.2);
    const std::vector<std::string> before = bowlsListed();
    ASSERT_FALSE(before.empty());
    TapOn(scene, scene.harness().GetWorld().FindAllActive("mineItem").front()->GetComponent<catnook::UIMineItem>()->btn->Object());
    scene.harness().Advance(1.5);  // the flash to the food floor
    ASSERT_EQ(g->areaType, AreaType::FoodFloor);

    // The front row lies where the bar stands at the bottom: it goes to the top.
    EXPECT_TRUE(Systems(*g).ui->popup->editMode->IsAtTop());
    catnook::HintItem& front = *floor.map.mapPos[kFrontSlot].hintItem;
    ASSERT_TRUE(front.Object().ActiveInHierarchy());
    TapOn(scene, front.Object());
    scene.harness().Advance(0.4);
    Tap("closeBtn", 1.0);
    EXPECT_TRUE(floor.GetBowl(kFrontSlot)->isHasBowl);
    EXPECT_TRUE(g->FoodFloor().items[kFrontSlot].isHasBowl);
    std::vector<std::string> rest(before.begin() + 1, before.end());
    EXPECT_EQ(bowlsListed(), rest) << "a bowl on the floor is not in storage";

    // Back to storage through free editing, and listed again.
    Tap("closeBtn");
    OpenFreeEditing();
    TapOn(scene, floor.GetBowl(kFrontSlot)->item->Object());
    scene.harness().Advance(0.2);
    Tap("moveMineBtn");
    EXPECT_FALSE(floor.GetBowl(kFrontSlot)->isHasBowl);
    EXPECT_FALSE(g->FoodFloor().items[kFrontSlot].isHasBowl);
    Tap("closeBtn");
    Tap("menuBtn");
    Tap("mineBtn");
    TapOn(scene, catnook::UIPopup::As<catnook::UIMine>(Systems(*g).ui->popup->mine)->tabItems[catnook::UIMine::kBowlsTab]->btn->Object());
    scene.harness().Advance(0.2);
    EXPECT_EQ(bowlsListed(), before);
    const auto saved = testing_support::SavedGame(scene);
    EXPECT_EQ(saved->FoodFloor(), g->FoodFloor());
}

TEST_F(GameSceneEditTest, InTheLoungeTheBarStaysBelowThePlacesItOffers) {
    StartHouse(true);
    OpenFreeEditing();
    TapPiece(kSofaSlot);
    EXPECT_FALSE(Systems(*g).ui->popup->editMode->IsAtTop());
    TapHint(kBigSofaSlot);
    EXPECT_FALSE(Systems(*g).ui->popup->editMode->IsAtTop());
}

TEST_F(GameSceneEditTest, ClosingFreeEditingLeavesHouseTapsOnOnlyWhereTheAreaKeepsThem) {
    StartHouse(true);
    const std::pair<AreaType, bool> table[] = {{AreaType::FoodFloor, true}, {AreaType::Main, false}};
    for (const auto& [area, keepsTaps] : table) {
        SCOPED_TRACE(static_cast<int>(area));
        Systems(*g).ui->Open(area);
        scene.harness().Advance(1.0);
        ASSERT_EQ(g->areaType, area);
        OpenFreeEditing();
        ASSERT_TRUE(UIEditMode::ins->isOnEditMode);
        EXPECT_TRUE(g->isCanEdit);
        Tap("closeBtn");
        EXPECT_FALSE(UIEditMode::ins->isOnEditMode);
        EXPECT_EQ(g->isCanEdit, keepsTaps);
        EXPECT_TRUE(HudShown());
    }
}

}  // namespace
