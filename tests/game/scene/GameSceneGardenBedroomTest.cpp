// The garden and the bedroom in the whole game: bought with hearts, entered,
// furnished from the shop, rebuilt from the save after a restart.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/areas/AreaQueries.h"
#include "game/areas/BedroomController.h"
#include "game/areas/FloorPatternGenerate.h"
#include "game/areas/GardenController.h"
#include "game/areas/HintItem.h"
#include "game/areas/LoungeController.h"
#include "game/common/Poolers.h"
#include "game/ui/UI.h"
#include "game/ui/UIEditMode.h"
#include "game/ui/UIUnlockArea.h"
#include "game/shop/UIShopItem.h"
#include "GameSceneTestSupport.h"

namespace {

using catnook::AreaState;
using catnook::AreaType;
using catnook::BedroomItemType;
using catnook::GameManager;
using catnook::GardenItemType;
using catnook::ItemState;
using testing_support::GameSceneHarness;
using testing_support::TapOn;
using testing_support::Systems;

// The enum value as an int, which serves both as the index into the bedroom's visualData and as
// the type a shop offer carries.
constexpr int kBed = static_cast<int>(BedroomItemType::Bed);
// A garden piece of the shop's first tab, as the player first sees it.
int FirstGardenPiece() {
    // Read from the content, so the tests follow whatever the first tab lists first. The calls to
    // at() throw on an empty tab list or an empty tab instead of reading past the end.
    return static_cast<int>(GameSceneHarness::Content().content.garden.shopData.tabs.at(0).types.at(0));
}

// Starts a fresh game for each test and drives it partly by real taps (Tap, Buy) and partly by
// direct calls (Unlock, Travel). The helpers work on the game of the first start, so after a
// restart a test must go through the reference that Restart returns.
class GameSceneGardenBedroomTest : public ::testing::Test {
protected:
    GameSceneGardenBedroomTest() : g(testing_support::StartWithCharacters(scene)) {}

    // A missing control throws, which ends the whole test even from inside a helper; an ASSERT
    // here would only leave this function. The wait lets the window that the tap opens or closes
    // settle before the next lookup.
    void Tap(const std::string& name, double wait = 0.4) {
        engine::GameObject* found = scene.harness().Find(name);
        if (!found) throw std::logic_error("no active " + name);
        TapOn(scene, *found);
        scene.harness().Advance(wait);
    }
    // The listed offer of (type, index) in the open shop, or null.
    catnook::UIShopItem* Offer(int type, int index) {
        // Only active objects are searched, so the shop must already be open on the right tab.
        // Objects of the same name without a UIShopItem are passed over.
        for (engine::GameObject* o : scene.harness().GetWorld().FindAllActive("itemGo")) {
            auto* offer = o->GetComponent<catnook::UIShopItem>();
            if (offer && offer->Type() == type && offer->Index() == index) return offer;
        }
        return nullptr;
    }
    // The player must already have the price in hearts, otherwise the purchase is refused and the
    // callback does not run. The callback is expected before BuyArea returns: no time is advanced
    // between the purchase and the check.
    void Unlock(AreaType area) {
        bool refreshed = false;
        Systems(g).ui->unlockArea->OnShow(area, [&refreshed] { refreshed = true; });
        Systems(g).ui->unlockArea->BuyArea();
        EXPECT_TRUE(refreshed);
    }
    // The area changes during the flash, so a second passes before callers look at the controller
    // or the items of the new area.
    void Travel(AreaType area) {
        Systems(g).ui->PlayFlash(area);
        scene.harness().Advance(1.0);
    }
    // Bought through the menu's shop of that area, placed on `slot` and confirmed.
    void Buy(const char* shopButton, int type, int index, catnook::HintItem& hint) {
        // The hint must belong to a slot that takes this type of piece. The ASSERTs below leave
        // only this helper, not the test, so callers still check the result themselves.
        Tap("menuBtn");
        Tap("shopBtn");
        Tap(shopButton, 1.0);
        catnook::UIShopItem* offer = Offer(type, index);
        ASSERT_NE(offer, nullptr) << "offered on the area's first tab";
        TapOn(scene, offer->buyBtn->Object());
        scene.harness().Advance(1.0);
        // The hint shows only while a piece is being placed, so an active hint proves that the
        // purchase led into edit mode.
        ASSERT_TRUE(hint.Object().ActiveInHierarchy());
        TapOn(scene, hint.Object());
        scene.harness().Advance(0.3);
        Tap("closeBtn", 1.0);  // the edit bar's "Done"; the shop comes back
        ASSERT_FALSE(catnook::UIEditMode::ins->isOnEditMode);
        // The shop, its category chooser and the menu close one after the other.
        for (int i = 0; i < 3 && scene.harness().Find("closeBtn"); ++i) Tap("closeBtn", 0.5);
    }

    GameSceneHarness scene;
    // Bound in the constructor by starting the scene, so scene must stay declared before it:
    // members are initialised in the order of declaration.
    GameManager& g;
};

// Follows one purchase from end to end: refused when short of hearts, accepted with enough, then
// the area is entered, a piece is bought and placed, and the player goes home. Both the live map
// and the saved lists are checked.
TEST_F(GameSceneGardenBedroomTest, AnAreaIsBoughtWithHeartsThenEnteredAndFurnishedFromTheShop) {
    ASSERT_EQ(g.Areas()[static_cast<size_t>(AreaType::Garden)].state, AreaState::Lock);
    // One heart below the price is the closest balance that must still be refused. The callback
    // then reports a failure if it runs at all.
    g.PlayerHeart(catnook::UIUnlockArea::Price(AreaType::Garden) - 1);
    Systems(g).ui->unlockArea->OnShow(AreaType::Garden, [] { ADD_FAILURE() << "not bought"; });
    Systems(g).ui->unlockArea->BuyArea();
    EXPECT_EQ(g.Areas()[static_cast<size_t>(AreaType::Garden)].state, AreaState::Lock);
    Systems(g).ui->unlockArea->Close();

    // The price plus 1000 leaves exactly 1000 after the unlock, the sum from which the piece is
    // paid further down.
    g.PlayerHeart(catnook::UIUnlockArea::Price(AreaType::Garden) + 1000);
    Unlock(AreaType::Garden);
    EXPECT_EQ(g.PlayerHeart(), 1000);
    EXPECT_EQ(g.Areas()[static_cast<size_t>(AreaType::Garden)].state, AreaState::Unlock);

    Travel(AreaType::Garden);
    SkipAreaHelp(scene);
    catnook::GardenController& garden = *Systems(g).gardenController;
    ASSERT_EQ(g.GetController(), &garden);
    // The list has one entry for each place on the map, taken or not, and is indexed by place.
    // That is why a single place is tested with IsDrawn and not by the size of the list.
    EXPECT_EQ(garden.itemInMaps.size(), static_cast<size_t>(garden.map.Count()));
    EXPECT_TRUE(Systems(g).ui->areaScreens[static_cast<size_t>(AreaType::Garden)]->ActiveSelf());

    // The first place where this type may stand. The cost of variant 1 is read from the same data
    // before the purchase, so the expected balance does not depend on a fixed price.
    const int anchor = garden.visualData->data[FirstGardenPiece()].posIds[0];
    const int price = garden.visualData->data[FirstGardenPiece()].items[1].cost;
    Buy("gardenBtn", FirstGardenPiece(), 1, *garden.map.mapPos[anchor].hintItem);
    EXPECT_EQ(g.PlayerHeart(), 1000 - price);
    ASSERT_TRUE(catnook::AreaQueries::IsDrawn(garden.itemInMaps[anchor]));
    EXPECT_EQ(garden.itemInMaps[anchor].type, FirstGardenPiece());
    const auto type = static_cast<GardenItemType>(FirstGardenPiece());
    // The save keeps two records of the purchase: what stands on the place, and what the player
    // owns. Comparing the whole owned list also proves that nothing else was added.
    EXPECT_EQ(g.Garden().items[anchor], (catnook::GardenMapItem{true, type, 1, anchor}));
    EXPECT_EQ(g.GardenItems(), (std::vector<catnook::PlayerGardenItem>{{type, 1, ItemState::Equipped}}));
    EXPECT_EQ(g.GetController(), &garden) << "still in the garden";

    Tap("backBtn", 1.0);  // the garden's way home
    EXPECT_EQ(g.GetController(), g.loungeController);
}

TEST_F(GameSceneGardenBedroomTest, ASavedGardenAndBedroomRebuildAfterARestart) {
    // Has to cover both areas and both pieces, as no hearts are added later in this test.
    g.PlayerHeart(20000);
    Unlock(AreaType::Garden);
    Unlock(AreaType::Bedroom);
    Travel(AreaType::Bedroom);
    SkipAreaHelp(scene);
    catnook::BedroomController& bedroom = *Systems(g).bedroomController;
    const int bedSlot = bedroom.visualData->data[kBed].posIds[0];
    Buy("bedRoomBtn", kBed, 1, *bedroom.map.mapPos[bedSlot].hintItem);
    ASSERT_EQ(bedroom.itemInMaps[bedSlot].itemIndex, 1);
    // The index 1 is looked for twice after the restart: as the saved bedroom floor and as entry 1
    // of the floor data on the drawn tiles. The lounge's own index must stay 0.
    bedroom.OnUnlockNewWallOrFloor(0, 1);  // a floor bought while in the bedroom
    Travel(AreaType::Garden);
    SkipAreaHelp(scene);
    // The second allowed place, so the rebuild is also tried on a place other than the first one
    // listed.
    const int anchor = Systems(g).gardenController->visualData->data[FirstGardenPiece()].posIds[1];
    Buy("gardenBtn", FirstGardenPiece(), 1, *Systems(g).gardenController->map.mapPos[anchor].hintItem);
    // Copies, not references, taken before the game quits, so the comparison after the restart
    // does not read from the game that has ended.
    const auto garden = g.Garden().items;
    const auto beds = g.Bedroom().items;
    scene.Quit();

    GameManager& again = scene.Restart();
    EXPECT_EQ(again.Garden().items, garden);
    EXPECT_EQ(again.Bedroom().items, beds);
    EXPECT_EQ(again.PlayerBedroomFloorIndex(), 1);
    EXPECT_EQ(again.PlayerCurFloorIndex(), 0) << "the lounge's floor is saved apart";
    EXPECT_TRUE(Systems(again).bedroomController->itemInMaps.empty()) << "built only when opened";

    // Travel would go through g, the game of the first start, so the same steps are written out
    // here for the restarted one.
    Systems(again).ui->PlayFlash(AreaType::Bedroom);
    scene.harness().Advance(1.0);
    // A reference into the live list: it is read once more at the end, after the garden has
    // opened, and then shows the bedroom's state at that moment.
    const auto& bed = Systems(again).bedroomController->itemInMaps[bedSlot];
    ASSERT_TRUE(catnook::AreaQueries::IsDrawn(bed));
    EXPECT_EQ(bed.itemIndex, 1);
    EXPECT_TRUE(bed.item->Object().ActiveInHierarchy());
    const std::string boughtFloor = GameSceneHarness::Content().content.floorData.data[1];
    // Counted because the loop would pass without checking anything if no tile were active.
    int tiles = 0;
    for (catnook::PoolItem* tile : catnook::Poolers::ins->GetList(Systems(again).bedroomController->floorPattern)) {
        // The pool's list also holds tiles that are not in use, and their sprites say nothing
        // about the floor on screen.
        if (!tile->Object().ActiveSelf()) continue;
        ++tiles;
        const auto* renderer = tile->Object().GetComponent<engine::SpriteRenderer>();
        EXPECT_EQ(scene.harness().GetWorld().Sprites().Info(renderer->Sprite()).name, boughtFloor);
    }
    EXPECT_GT(tiles, 0) << "the bedroom's floor is drawn with its own pattern";

    Systems(again).ui->PlayFlash(AreaType::Garden);
    scene.harness().Advance(1.0);
    const auto& seesaw = Systems(again).gardenController->itemInMaps[anchor];
    ASSERT_TRUE(catnook::AreaQueries::IsDrawn(seesaw));
    EXPECT_TRUE(seesaw.item->Object().ActiveInHierarchy());
    // Holds both when the bedroom has dropped its item and when the item is still there but
    // hidden.
    EXPECT_FALSE(bed.item && bed.item->Object().ActiveInHierarchy()) << "the bedroom is hidden";
}

// Placed as the shop places it, confirmed at once.
template <class Area>
void PlaceNow(Area& area, int type, int variant, int slot) {
    // Both flags are set before the piece is selected, so the area handles the calls as a
    // placement from the shop and not as a move.
    catnook::UIEditMode::ins->isOnEditMode = catnook::UIEditMode::ins->isEditFromShop = true;
    area.OnSelectItemFromShop(type, variant);
    area.SetVisualItemFromShop(slot);
    // Confirms the placement by running the completion callbacks by hand. Both lists are then
    // emptied, so the next placement does not run this one's callbacks again.
    catnook::UIEditMode::Run(catnook::UIEditMode::ins->onPutComplete);
    catnook::UIEditMode::ins->onPutComplete.clear();
    catnook::UIEditMode::ins->onPutCancel.clear();
    catnook::UIEditMode::ins->isEditFromShop = false;
}

// Moves the piece on `from` to `to` in edit mode with a cat on it; whether the screen flashed.
template <class Area>
bool MoveUnderACatFlashes(GameManager& g, Area& area, int from, int to) {
    // The flag stands in for a real cat, so no cat has to be led to the piece first.
    area.itemInMaps[from].item->isHasCat = true;
    catnook::UIEditMode::ins->isOnEditMode = true;
    area.OnSelectItem(from);
    area.SetVisualItem(to);
    catnook::UIEditMode::ins->isOnEditMode = false;
    // Read with no time advanced since the move, so it sees a flash that has just begun. An
    // earlier flash must have ended before this function is called, or it would be taken for the
    // move's own.
    return Systems(g).ui->flashIm->Object().ActiveSelf();
}

// Runs the same move in two areas: in the bedroom the screen must flash, in the lounge it must
// not. Pieces are placed by direct calls, without taps or the shop windows.
TEST_F(GameSceneGardenBedroomTest, MovingABedroomPieceFromUnderSomeoneFlashesButNotInTheLounge) {
    g.PlayerHeart(20000);
    Unlock(AreaType::Bedroom);
    Travel(AreaType::Bedroom);
    const int kBenches = static_cast<int>(BedroomItemType::Benches);
    const auto& benches = Systems(g).bedroomController->visualData->data[kBenches];
    PlaceNow(*Systems(g).bedroomController, kBenches, 0, benches.posIds[0]);
    scene.harness().Advance(1.0);
    // Makes sure the flash of the journey is over, so a flash seen after the move can only come
    // from the move.
    ASSERT_FALSE(Systems(g).ui->flashIm->Object().ActiveSelf());
    EXPECT_TRUE(MoveUnderACatFlashes(g, *Systems(g).bedroomController, benches.posIds[0], benches.posIds[1]));
    scene.harness().Advance(1.0);

    Travel(AreaType::Main);
    const int kSofa = static_cast<int>(catnook::LoungeItemType::Sofa);
    const auto& sofas = Systems(g).loungeController->visualData->data[kSofa];
    // The move below needs a second place to go to; without this check posIds[1] could read past
    // the end.
    ASSERT_GE(sofas.posIds.size(), 2u);
    PlaceNow(*Systems(g).loungeController, kSofa, 0, sofas.posIds[0]);
    scene.harness().Advance(1.0);
    EXPECT_FALSE(MoveUnderACatFlashes(g, *Systems(g).loungeController, sofas.posIds[0], sofas.posIds[1]));
}

}  // namespace
