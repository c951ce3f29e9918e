/*
 * Drives the edit bar of the lounge and the food floor with taps and keys, and checks that the
 * running scene, the player's records and the save agree. The fixture prepares a house in a first
 * run, quits and restarts, and the tests work on the second run. They reach the bar either through
 * free editing, which moves or stores placed pieces, or through My items, which places a stored
 * one. A piece is recorded as Equipped while it is placed and as Unlock in storage, so slots and
 * records are checked side by side.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Rect.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneInspector.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/areas/AreaQueries.h"
#include "game/areas/HintItem.h"
#include "game/areas/LoungeController.h"
#include "game/areas/VisualItem.h"
#include "game/pets/BowlItem.h"
#include "game/pets/Cat.h"
#include "game/pets/FoodFloorController.h"
#include "game/pets/VisitorItem.h"
#include "engine/input/Input.h"
#include "game/ui/UI.h"
#include "game/ui/UIFoodFloor.h"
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
    // A bear sits on the family sofa when `bearOnSofa`.
    void StartHouse(bool cupboardPlaced, bool bearOnSofa = false) {
        // The first run only fills the save. The tests must use `g`, which is taken from Restart
        // below, and not `first`, which belongs to the run that Quit ends.
        GameManager& first = testing_support::StartFurnished(scene);
        first.AddLoungeItem(LoungeItemType::KeDeSach, 0, kShelfSlot);
        // A placed cupboard gets a slot through AddLoungeItem. A stored one is only a record in
        // state Unlock with no slot, and that is what makes My items list it.
        if (cupboardPlaced)
            first.AddLoungeItem(LoungeItemType::TuDo, 0, kCupboardSlot);
        else
            first.LoungeItems().push_back({LoungeItemType::TuDo, 0, ItemState::Unlock});
        // The record names the seat by type and index: Sofa with index 1 is the family sofa on
        // slot 17.
        if (bearOnSofa)
            first.PlayerVisitorData().data.push_back({catnook::VisitorType::Bear, 5000, AreaType::Main, true,
                                                      static_cast<int>(LoungeItemType::Sofa), 1, false, false});
        scene.Quit();
        g = &scene.Restart();
        scene.harness().Advance(1.0);  // the start-up flash uncovers the house
    }

    // Lets the game run on for `wait` after the tap, so that what the tap starts has happened
    // before the next step. A missing control throws, because a failed ASSERT would only leave
    // this helper and let the test go on.
    void Tap(const std::string& name, double wait = 0.4) {
        engine::GameObject* control = scene.harness().Find(name);
        if (!control) throw std::logic_error("no active " + name);
        TapOn(scene, *control);
        scene.harness().Advance(wait);
    }
    // A slot outside the map throws from at(). An empty one fails the ASSERT, which ends this
    // helper but not the test that called it.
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
    // The menu button has to be active, or the first Tap throws. A test that has the bar or My
    // items open must close it before it calls this.
    void OpenFreeEditing() {
        Tap("menuBtn");
        Tap("settingBtn");
        Tap("moveBtn");
    }
    // My items, then the stored piece of that name: the bar opens to place it.
    void StartPlacing(const std::string& pieceName) {
        Tap("menuBtn");
        Tap("mineBtn");
        // Entries are matched by the name they show, so callers pass the content's exact text. If
        // two entries share a name, the last one is taken.
        catnook::UIMineItem* piece = nullptr;
        for (engine::GameObject* o : scene.harness().GetWorld().FindAllActive("mineItem"))
            if (auto* entry = o->GetComponent<catnook::UIMineItem>(); entry && entry->itemName->GetText() == pieceName)
                piece = entry;
        ASSERT_NE(piece, nullptr) << pieceName << " is listed";
        TapOn(scene, piece->btn->Object());
        scene.harness().Advance(0.5);
        // isOnEditMode is set for both ways of editing; isEditFromShop tells a placement from free
        // editing.
        ASSERT_TRUE(UIEditMode::ins->isEditFromShop);
    }

    // Only for places that have a hint, since the pointer is used unchecked. HintsShown passes
    // over places without one.
    catnook::HintItem& Hint(int slot) {
        return *Systems(*g).loungeController->map.mapPos.at(static_cast<size_t>(slot)).hintItem;
    }
    bool HintShown(int slot) { return Hint(slot).Object().ActiveInHierarchy(); }
    // The slots come in the order of the map's places. A place that covers two slots is listed
    // once, under its first: the sofa's place on 14 and 15 shows up as 14.
    std::vector<int> HintsShown() {
        std::vector<int> shown;
        for (const auto& pos : Systems(*g).loungeController->map.mapPos)
            if (pos.hintItem && pos.hintItem->Object().ActiveInHierarchy()) shown.push_back(pos.index);
        return shown;
    }
    std::string HintText() { return Systems(*g).ui->popup->editMode->hintTxt->GetText(); }
    UIEditMode& Bar() { return *Systems(*g).ui->popup->editMode; }
    bool UndoShown() { return Bar().undoBtn->Object().ActiveInHierarchy(); }
    catnook::VisualItem& Piece(int slot) {
        return *Systems(*g).loungeController->itemInMaps.at(static_cast<size_t>(slot)).item;
    }
    bool HudShown() { return Systems(*g).ui->general->Object().ActiveSelf(); }
    // What stands on the slot, run-time and saved alike; the test fails when the two differ.
    LoungeMapItem Slot(int slot) {
        const auto& live = Systems(*g).loungeController->itemInMaps.at(static_cast<size_t>(slot));
        const LoungeMapItem& saved = g->Map().items.at(static_cast<size_t>(slot));
        // These are EXPECTs because GoogleTest's ASSERT macros cannot be used in a function that
        // returns a value.
        EXPECT_EQ(live.isHasItem, saved.isHasItem) << "slot " << slot;
        EXPECT_EQ(catnook::AreaQueries::IsDrawn(live), live.isHasItem) << "slot " << slot;
        // An empty slot is returned as a default item, so tests can compare it with
        // LoungeMapItem{} whatever its other saved fields hold.
        if (!saved.isHasItem) return {};
        EXPECT_EQ(live.ToSaved(), saved) << "slot " << slot;
        return saved;
    }
    // Type and index are both needed to find a record, as a player can own Sofa 0 and Sofa 1 at
    // once. A piece that is not owned throws instead of passing for a stored one.
    ItemState State(LoungeItemType type, int index) {
        for (const auto& owned : g->LoungeItems())
            if (owned.type == type && owned.itemIndex == index) return owned.state;
        throw std::logic_error("not owned");
    }
    // Compares the slots and the owned records, because storing a piece changes both. A save that
    // caught only one of the two changes fails here.
    void ExpectSavedAsLive() {
        const auto saved = testing_support::SavedGame(scene);
        EXPECT_EQ(saved->Map().items, g->Map().items);
        EXPECT_EQ(saved->LoungeItems(), g->LoungeItems());
    }

    GameSceneHarness scene;
    // Null until a test has started its house. It points to the manager of the latest Restart, so
    // it has to be set again after each one.
    GameManager* g = nullptr;
};

// The alpha an object's pictures are drawn with: its own groups' and every parent's.
float DrawnAlpha(const engine::GameObject& object) {
    // Starts at 1 and passes the value through each ancestor in turn, so a bear with no fade of
    // its own still reports the fade of the sofa it is a child of.
    float alpha = 1.0f;
    for (const engine::GameObject* o = &object; o; o = o->Parent()) alpha = o->AlphaBelow(alpha);
    return alpha;
}

// One long session in which each step builds on the house the step before left: the sofa goes from
// 17 to 14, the shelf from 6 to 10, then the table leaves 13. The steps cannot be reordered
// without changing the slots they tap.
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
    // The offers are the places the piece may stand on, and that includes 17, where it stands now.
    EXPECT_EQ(HintsShown(), (std::vector<int>{kBigSofaSlot, kSofaSlot}));
    EXPECT_TRUE(Systems(*g).ui->popup->editMode->hasMoveMine->ActiveInHierarchy());
    EXPECT_EQ(HintText(), UIEditMode::kMoveText);
    TapHint(kBigSofaSlot);
    EXPECT_EQ(HintText(), UIEditMode::kPickText);
    // A placed item carries the first slot of its footprint, so slots 14 and 15 both hold this
    // same value, with 14 in it.
    const LoungeMapItem movedSofa{true, LoungeItemType::Sofa, 1, kBigSofaSlot};
    EXPECT_EQ(Slot(kBigSofaSlot), movedSofa);
    EXPECT_EQ(Slot(kBigSofaSlot + 1), movedSofa);
    EXPECT_EQ(Slot(kSofaSlot), LoungeMapItem{});
    // A move keeps the piece placed, so its record must not pass through to storage.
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
    // The sofa is picked from 14, where the first step put it. Slot 17 is empty by now, and
    // TapPiece would fail there.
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
    StartPlacing("Honey Cupboard");
    EXPECT_EQ(HintText(), std::string(UIEditMode::kPlaceText) + ": Honey Cupboard") << "the bar names the piece";
    // Slot 6 is offered although the shelf stands on it: an occupied place counts as long as the
    // piece may stand there. Choosing 10, which is free, leaves the shelf alone, as checked below.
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
    // My items lists what is in storage, so the entry has to go once the cupboard is placed.
    for (engine::GameObject* o : scene.harness().GetWorld().FindAllActive("mineItem"))
        EXPECT_NE(o->GetComponent<catnook::UIMineItem>()->itemName->GetText(), "Honey Cupboard");
    ExpectSavedAsLive();
}

TEST_F(GameSceneEditTest, DoneWaitsUntilTheStoredPieceIsDropped) {
    StartHouse(false);
    StartPlacing("Honey Cupboard");

    EXPECT_FALSE(UIEditMode::ins->closeBtn->Interactable());
    // Taps the disabled button all the same, to show that the tap has no effect and not merely
    // that the button reports itself as disabled.
    Tap("closeBtn", 1.0);
    EXPECT_TRUE(UIEditMode::ins->isEditFromShop) << "the bar waits for a place";
    EXPECT_EQ(State(LoungeItemType::TuDo, 0), ItemState::Unlock) << "still in storage";
    EXPECT_FALSE(Slot(kCupboardSlot).isHasItem);

    // Storing it again from the bar keeps it in storage; the next placement waits again.
    Tap("moveMineBtn", 1.0);
    // Storing a piece that is being placed ends the placement and closes the bar, whereas in free
    // editing the bar stays open after a piece is stored.
    EXPECT_FALSE(UIEditMode::ins->isOnEditMode);
    EXPECT_EQ(State(LoungeItemType::TuDo, 0), ItemState::Unlock);
    ExpectSavedAsLive();
}

TEST_F(GameSceneEditTest, AtLoadAPlacedRecordOnNoSlotGoesBackToStorage) {
    // The fault's leftover: the cupboard's record says placed, no slot holds it.
    GameManager& first = testing_support::StartFurnished(scene);
    // Pushing the record alone goes round AddLoungeItem, so the save holds a cupboard marked as
    // placed with no slot that refers to it.
    first.LoungeItems().push_back({LoungeItemType::TuDo, 0, ItemState::Equipped});
    scene.Quit();
    // The log has to be listening before Restart, because the record is put right and reported
    // while the game starts.
    testing_support::LogLines log;
    g = &scene.Restart();
    scene.harness().Advance(1.0);
    EXPECT_EQ(State(LoungeItemType::TuDo, 0), ItemState::Unlock);
    EXPECT_EQ(State(LoungeItemType::Sofa, 1), ItemState::Equipped) << "a piece that stands on its slot stays";
    // The count of 1 also shows that none of the starting pieces, which do stand on slots, was
    // taken for a lost one.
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
    // Returns the names in list order and with repeats, so the comparisons below also notice a
    // changed order or a missing duplicate.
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
    // Choosing a bowl leads to the food floor without a tap on any area button, and only there can
    // the place be offered.
    ASSERT_EQ(g->areaType, AreaType::FoodFloor);

    // The front row lies where the bar stands at the bottom: it goes to the top.
    EXPECT_TRUE(Systems(*g).ui->popup->editMode->IsAtTop());
    catnook::HintItem& front = *floor.map.mapPos[kFrontSlot].hintItem;
    ASSERT_TRUE(front.Object().ActiveInHierarchy());
    TapOn(scene, front.Object());
    scene.harness().Advance(0.4);
    Tap("closeBtn", 1.0);
    // The bowl on the running floor and the one in the player's data are separate records, and
    // dropping it has to change both.
    EXPECT_TRUE(floor.GetBowl(kFrontSlot)->isHasBowl);
    EXPECT_TRUE(g->FoodFloor().items[kFrontSlot].isHasBowl);
    // The first entry was the one placed. From a list of three bowls, the second and third must
    // remain, in that order.
    std::vector<std::string> rest(before.begin() + 1, before.end());
    EXPECT_EQ(bowlsListed(), rest) << "a bowl on the floor is not in storage";

    // Back to storage through free editing, and listed again.
    Tap("closeBtn");
    // My items came back after the placement and was closed by the tap before, so the menu can be
    // reached. The game is still on the food floor, and free editing opens there.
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
    // Equality covers the order too, so the stored bowl has to return to its first place in the
    // list.
    EXPECT_EQ(bowlsListed(), before);
    const auto saved = testing_support::SavedGame(scene);
    EXPECT_EQ(saved->FoodFloor(), g->FoodFloor());
}

// The counterpart of the front row of bowls, which sends the bar to the top: the sofa's places, 14
// and 17, leave it at the bottom, both while they are offered and after the move.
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
    // isCanEdit is true in both areas while the bar is open. After Done it has to be true again on
    // the food floor and false in the lounge, so closing the bar can neither simply clear the flag
    // nor simply leave it set.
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

TEST_F(GameSceneEditTest, WhoeverSitsOnAPieceOfferedForAMoveFadesWithIt) {
    StartHouse(true, true);
    // The bear is looked up among the sofa's children. That parentage is what lets the sofa's fade
    // reach it, and DrawnAlpha follows the same chain upwards.
    const auto* bear = Piece(kSofaSlot).Object().GetComponentInChildren<catnook::VisitorItem>();
    ASSERT_NE(bear, nullptr) << "the bear sits on the sofa";
    ASSERT_TRUE(bear->Object().ActiveInHierarchy());
    OpenFreeEditing();
    EXPECT_FLOAT_EQ(DrawnAlpha(bear->Object()), 1.0f);

    // Picking the shelf offers the shelf's places only: the sofa and its bear stay as they are.
    TapPiece(kShelfSlot);
    EXPECT_FLOAT_EQ(DrawnAlpha(bear->Object()), 1.0f);
    Tap("cancelBtn");

    TapPiece(kSofaSlot);
    EXPECT_FLOAT_EQ(DrawnAlpha(Piece(kSofaSlot).Object()), catnook::VisualItem::kHiddenAlpha);
    EXPECT_FLOAT_EQ(DrawnAlpha(bear->Object()), catnook::VisualItem::kHiddenAlpha) << "no bear floats on a see-through sofa";
    Tap("cancelBtn");
    EXPECT_FLOAT_EQ(DrawnAlpha(bear->Object()), 1.0f);
    EXPECT_FLOAT_EQ(DrawnAlpha(Piece(kSofaSlot).Object()), 1.0f);
}

TEST_F(GameSceneEditTest, WhoeverSitsOnAPieceThatMakesWayForANewOneGoesOutOfSightWithIt) {
    GameManager& first = testing_support::StartFurnished(scene);
    // The loveseat is Sofa 0, owned but in storage, while the bear's seat is Sofa 1. StartHouse
    // has no such option, so this test prepares its own save.
    first.LoungeItems().push_back({LoungeItemType::Sofa, 0, ItemState::Unlock});
    first.PlayerVisitorData().data.push_back({catnook::VisitorType::Bear, 5000, AreaType::Main, true,
                                              static_cast<int>(LoungeItemType::Sofa), 1, false, false});
    scene.Quit();
    g = &scene.Restart();
    scene.harness().Advance(1.0);
    // The reference is taken before the placement and kept, because the test has to go on watching
    // the family sofa itself and not whatever slot 17 holds later.
    catnook::VisualItem& familySofa = Piece(kSofaSlot);
    const auto* bear = familySofa.Object().GetComponentInChildren<catnook::VisitorItem>();
    ASSERT_NE(bear, nullptr);

    StartPlacing("Peach Loveseat");
    TapHint(kSofaSlot);
    // Until Done the old piece is only out of sight, which is why Cancel below can show it again
    // together with its bear.
    ASSERT_FALSE(familySofa.IsShown()) << "the family sofa makes way until Done";
    EXPECT_FLOAT_EQ(DrawnAlpha(bear->Object()), 0.0f) << "no bear floats where the sofa was";
    Tap("cancelBtn", 1.0);
    EXPECT_TRUE(familySofa.IsShown());
    EXPECT_FLOAT_EQ(DrawnAlpha(bear->Object()), 1.0f);
}

TEST_F(GameSceneEditTest, UndoPutsADisplacingMoveBackWithBothPiecesAndTheirRecords) {
    StartHouse(true);
    OpenFreeEditing();
    EXPECT_FALSE(UndoShown()) << "nothing to take back yet";
    // Both are copies. References would follow the edits and compare equal whatever the undo did.
    const auto mapBefore = g->Map().items;
    const auto ownedBefore = g->LoungeItems();

    // The shelf onto the cupboard's place: the cupboard goes to storage.
    TapPiece(kShelfSlot);
    EXPECT_FALSE(UndoShown());
    TapHint(kCupboardSlot);
    ASSERT_EQ(State(LoungeItemType::TuDo, 0), ItemState::Unlock);
    ASSERT_TRUE(UndoShown());

    // Picking a piece hides the undo until the pick is dropped.
    TapPiece(kTableSlot);
    EXPECT_FALSE(UndoShown());
    Tap("cancelBtn");
    EXPECT_TRUE(UndoShown());

    // Undo has three things to put right: the shelf back on 6, the cupboard back on 10, and the
    // cupboard's record from Unlock to Equipped. Comparing the whole map and the whole list
    // afterwards shows that no other slot or record changed.
    Tap("undoBtn", 1.0);
    EXPECT_EQ(Slot(kShelfSlot), (LoungeMapItem{true, LoungeItemType::KeDeSach, 0, kShelfSlot}));
    EXPECT_EQ(Slot(kCupboardSlot), (LoungeMapItem{true, LoungeItemType::TuDo, 0, kCupboardSlot}));
    EXPECT_EQ(g->Map().items, mapBefore);
    EXPECT_EQ(g->LoungeItems(), ownedBefore);
    EXPECT_FALSE(UndoShown()) << "one move back only";
    EXPECT_TRUE(UIEditMode::ins->isOnEditMode) << "the bar stays open";
    EXPECT_EQ(HintText(), UIEditMode::kPickText);

    // Both pieces can be picked again, and the house saves as it shows.
    TapPiece(kCupboardSlot);
    EXPECT_EQ(HintsShown(), (std::vector<int>{kShelfSlot, kCupboardSlot}));
    Tap("cancelBtn");
    Tap("closeBtn");
    ExpectSavedAsLive();
}

// Declared ahead because the case's function takes the fixture, while the fixture is itself
// parameterized on the case.
class GameSceneEditUndoGoneTest;

// After a move, what takes its undo away.
struct UndoGoneCase {
    const char* name;
    std::function<void(GameSceneEditUndoGoneTest&)> after;
};

// The lambdas in the cases are not members of the fixture, so the protected helpers they call are
// made public here.
class GameSceneEditUndoGoneTest : public GameSceneEditTest, public ::testing::WithParamInterface<UndoGoneCase> {
public:
    using GameSceneEditTest::OpenFreeEditing;
    using GameSceneEditTest::Tap;
    using GameSceneEditTest::TapPiece;
};

// The shelf's move from 6 to 10 makes an undo available, and the case's own steps then have to end
// it. Losing the undo must not take the move back, so the final checks look for the moved house.
TEST_P(GameSceneEditUndoGoneTest, TheMoveStaysAndCannotBeUndone) {
    StartHouse(true);
    OpenFreeEditing();
    TapPiece(kShelfSlot);
    TapHint(kCupboardSlot);
    ASSERT_TRUE(UndoShown());
    GetParam().after(*this);

    EXPECT_FALSE(UndoShown());
    // The button is also hidden while a piece is picked, so its absence alone does not prove that
    // the undo is gone.
    EXPECT_FALSE(UIEditMode::ins->CanUndo());
    EXPECT_EQ(Slot(kCupboardSlot), (LoungeMapItem{true, LoungeItemType::KeDeSach, 0, kCupboardSlot}));
    EXPECT_EQ(State(LoungeItemType::TuDo, 0), ItemState::Unlock) << "the cupboard stays in storage";
}

INSTANTIATE_TEST_SUITE_P(
    Edits, GameSceneEditUndoGoneTest,
    ::testing::Values(UndoGoneCase{"TheBarClosesAndOpensAgain",
                                   [](GameSceneEditUndoGoneTest& t) {
                                       t.Tap("closeBtn");
                                       // With the bar closed the button would be hidden in any
                                       // case. Only after opening it again can the test tell that
                                       // the undo did not outlast the closing.
                                       t.OpenFreeEditing();
                                   }},
                      UndoGoneCase{"APieceIsStored",
                                   [](GameSceneEditUndoGoneTest& t) {
                                       // Storing the table becomes the latest edit and offers no
                                       // undo of its own, so the shelf's earlier move must not be
                                       // offered in its stead.
                                       t.TapPiece(kTableSlot);
                                       t.Tap("moveMineBtn");
                                   }}),
    [](const ::testing::TestParamInfo<UndoGoneCase>& info) { return std::string(info.param.name); });

// The cupboard is dropped on the occupied slot 6 because the same kind of displacing drop does
// bring up the undo in free editing.
TEST_F(GameSceneEditTest, APlacementOffersNoUndo) {
    StartHouse(false);
    StartPlacing("Honey Cupboard");
    TapHint(kShelfSlot);  // the shelf's place: the shelf would go to storage
    EXPECT_FALSE(UndoShown()) << "Cancel takes a placement back";
    EXPECT_FALSE(UIEditMode::ins->CanUndo());
}

TEST_F(GameSceneEditTest, TheFoodFloorsBackButtonGoesWithTheBarAndWorksAgainAfter) {
    StartHouse(true);
    Systems(*g).ui->Open(AreaType::FoodFloor);
    scene.harness().Advance(1.0);
    const engine::GameObject& back = Systems(*g)
                                         .ui->areaScreens[static_cast<size_t>(AreaType::FoodFloor)]
                                         ->GetComponent<catnook::UIFoodFloor>()
                                         ->backBtn->Object();
    // The button has to be visible first, or finding it hidden under the bar would prove nothing.
    ASSERT_TRUE(back.ActiveInHierarchy());

    // Free editing, ended with Done.
    OpenFreeEditing();
    EXPECT_FALSE(back.ActiveInHierarchy()) << "it would do nothing while the bar is open";
    Tap("closeBtn");
    EXPECT_TRUE(back.ActiveInHierarchy());

    // A bowl from My items, cancelled: My items comes back over the floor, then closes.
    Tap("menuBtn");
    Tap("mineBtn");
    TapOn(scene, catnook::UIPopup::As<catnook::UIMine>(Systems(*g).ui->popup->mine)->tabItems[catnook::UIMine::kBowlsTab]->btn->Object());
    scene.harness().Advance(0.2);
    TapOn(scene, scene.harness().GetWorld().FindAllActive("mineItem").front()->GetComponent<catnook::UIMineItem>()->btn->Object());
    scene.harness().Advance(1.0);
    ASSERT_TRUE(UIEditMode::ins->isEditFromShop);
    EXPECT_FALSE(back.ActiveInHierarchy());
    Tap("cancelBtn", 1.0);
    ASSERT_TRUE(Systems(*g).ui->popup->mine->Object().ActiveInHierarchy());
    // The button is taken from the My items window itself, since the bar's Done button goes by the
    // name closeBtn too.
    TapOn(scene, Systems(*g).ui->popup->mine->closeBtn->Object());
    scene.harness().Advance(0.5);

    // A visible button could still ignore taps, so the test uses it and checks that the area
    // really changes.
    TapOn(scene, back);
    scene.harness().Advance(1.0);
    EXPECT_EQ(g->areaType, AreaType::Main) << "the button takes the player back to the lounge";
}

// Escape drops what is pending on the bar; Enter keeps it, as Done does.
enum class EditStart { CupboardDropped, SofaPicked, NothingPicked };

// barOpen and cupboard are what is expected after the key. The cupboard starts in storage in each
// case, so Unlock means that it was never kept on a slot.
struct EditKeyCase {
    const char* name;
    EditStart start;
    engine::Key key;
    bool barOpen;
    ItemState cupboard;
};

class GameSceneEditKeysTest : public GameSceneEditTest, public ::testing::WithParamInterface<EditKeyCase> {};

TEST_P(GameSceneEditKeysTest, TheKeyActsOnTheBarAsAPlayerExpects) {
    StartHouse(false);
    const auto mapBefore = g->Map().items;
    switch (GetParam().start) {
        case EditStart::CupboardDropped:
            StartPlacing("Honey Cupboard");
            TapHint(kCupboardSlot);
            break;
        case EditStart::SofaPicked:
            OpenFreeEditing();
            TapPiece(kSofaSlot);
            break;
        case EditStart::NothingPicked: OpenFreeEditing(); break;
    }
    ASSERT_TRUE(UIEditMode::ins->isOnEditMode);
    scene.harness().PressKey(GetParam().key);
    scene.harness().Advance(1.0);

    EXPECT_EQ(UIEditMode::ins->isOnEditMode, GetParam().barOpen);
    EXPECT_EQ(State(LoungeItemType::TuDo, 0), GetParam().cupboard);
    EXPECT_EQ(Slot(kCupboardSlot).isHasItem, GetParam().cupboard == ItemState::Equipped);
    // The picked sofa is not moved in any case, so unless the cupboard was kept the whole map must
    // equal the one from before the edit.
    if (GetParam().cupboard == ItemState::Unlock) EXPECT_EQ(g->Map().items, mapBefore);
    EXPECT_TRUE(HintsShown().empty());
    // A placement ends in My items and not in the plain house, so the HUD is checked only for free
    // editing. There it shows exactly when the bar is closed.
    if (GetParam().start != EditStart::CupboardDropped) EXPECT_EQ(HudShown(), !GetParam().barOpen);
}

// Escape works in steps: with a piece picked it drops only the pick and the bar stays open, and
// with nothing picked it closes the bar. A placement has no such middle step, so there one Escape
// ends it.
INSTANTIATE_TEST_SUITE_P(
    Keys, GameSceneEditKeysTest,
    ::testing::Values(
        EditKeyCase{"EscapeCancelsAPlacement", EditStart::CupboardDropped, engine::Key::Escape, false, ItemState::Unlock},
        EditKeyCase{"EnterKeepsAPlacement", EditStart::CupboardDropped, engine::Key::Enter, false, ItemState::Equipped},
        EditKeyCase{"EscapeDropsThePickedPiece", EditStart::SofaPicked, engine::Key::Escape, true, ItemState::Unlock},
        EditKeyCase{"EscapeWithNothingPickedEndsFreeEditing", EditStart::NothingPicked, engine::Key::Escape, false,
                    ItemState::Unlock}),
    [](const ::testing::TestParamInfo<EditKeyCase>& info) { return std::string(info.param.name); });

TEST_F(GameSceneEditTest, TheBarKeepsClearOfTheCatsWhereThePlacesLeaveItTheChoice) {
    // Seven cats at home: some find their seats on the floor at the foot of the screen.
    GameManager& first = testing_support::StartFurnished(scene);
    for (int cat = 1; cat <= 6; ++cat) {
        // Copying the first cat gives the new records sound values in the fields not set here.
        // Being a copy, `more` is not affected when the list grows.
        catnook::PlayerCat more = first.PlayerUnlockCat().front();
        more.catIndex = cat;
        more.state = catnook::PlayerCatState::Full;
        more.timeCount = 5000;
        first.PlayerUnlockCat().push_back(more);
    }
    scene.Quit();
    g = &scene.Restart();
    scene.harness().Advance(1.0);

    engine::World& world = scene.harness().GetWorld();
    const engine::SceneInspector inspector(world);
    // Counts a cat when the centre of its collider, turned from world into screen coordinates,
    // lies in the rectangle. A cat that only overlaps the edge is not counted, nor is one without
    // a collider centre.
    const auto catsIn = [&](const engine::Rect& screen) {
        int count = 0;
        for (const engine::GameObject* cat : world.FindAllActive(catnook::Cat::kObjectName)) {
            const auto centre = inspector.ColliderWorldCenter(*cat);
            if (centre && screen.Contains(world.Camera().WorldToScreen(*centre))) ++count;
        }
        return count;
    };
    OpenFreeEditing();
    const auto bar = inspector.ScreenRect(Bar().Object());
    ASSERT_TRUE(bar);
    // The bar's rectangle mirrored to the opposite edge with the same margin: in a viewport 1080
    // high, a bar at y 20 with height 100 gives 1080 - 20 - 100 = 960.
    const engine::Rect otherEdge{bar->x, world.Camera().ViewportHeight() - bar->y - bar->h, bar->w, bar->h};
    EXPECT_TRUE(Bar().IsAtTop());
    // Secures the premise: with no cat at the other edge, a bar free of cats would say nothing
    // about why it stands at the top.
    ASSERT_GT(catsIn(otherEdge), 0) << "cats sit where the bar stands at the bottom";
    EXPECT_EQ(catsIn(*bar), 0) << "no cat hides under the bar";

    // Picking a piece offers places low on the floor: the places come first, the bar keeps clear of them.
    TapPiece(kTableSlot);
    // An empty list would let the loop below pass without checking a single place.
    EXPECT_EQ(HintsShown().empty(), false);
    for (int slot : HintsShown()) {
        const auto centre = inspector.ColliderWorldCenter(Hint(slot).Object());
        ASSERT_TRUE(centre);
        // The rectangle is read afresh because picking the table may have moved the bar since
        // `bar` was measured.
        EXPECT_FALSE(inspector.ScreenRect(Bar().Object())->Contains(world.Camera().WorldToScreen(*centre))) << slot;
    }
}

}  // namespace
