/*
 * Drives the food floor through its controller and compares two views of a slot: the bowl live in
 * the scene and the record in the game's saved data. A shop purchase runs from
 * OnSelectItemFromShop to SetVisualItemFromShop, which queues handlers on the edit bar; the tests
 * then run the confirm or the cancel list by hand. Food cases count meals through
 * CheckCatEatComplete and time through repeated UpdateFoodStatus calls, and OnOpenMap rebuilds the
 * scene from the saved data. The last group starts in edit mode with two bowls placed and moves,
 * swaps or stores them.
 */
#include "game/pets/FoodFloorController.h"

#include <gtest/gtest.h>

#include "engine/scene/SpriteRenderer.h"
#include "game/areas/HintItem.h"
#include "game/common/Config.h"
#include "game/pets/FoodFloorFixture.h"
#include "game/ui/UIFoodStatusItem.h"

namespace catnook {
namespace {

class FoodFloorTest : public testing_support::FoodFloorFixture {
protected:
    // Reads the hint's own active flag, whatever state its parents are in, while Shown below also
    // needs the parents to be active.
    bool HintShown(int slot) { return floor->map.mapPos[static_cast<size_t>(slot)].hintItem->Object().ActiveSelf(); }
    // Null counts as not shown, so a slot without food or a status bar can be passed in directly.
    static bool Shown(const engine::Component* c) { return c && c->Object().ActiveInHierarchy(); }
};

TEST_F(FoodFloorTest, ANewPlayersFloorHasElevenEmptySlots) {
    ASSERT_EQ(floor->bowls.size(), 11u);
    for (int slot = 0; slot < 11; ++slot) {
        EXPECT_FALSE(Live(slot).isHasBowl) << slot;
        EXPECT_EQ(Live(slot).putIndex, slot);
    }
    EXPECT_EQ(floor->GetBowl(-1), nullptr);
    EXPECT_EQ(floor->GetBowl(11), nullptr);
}

TEST_F(FoodFloorTest, ABowlFromTheShopIsSavedOnlyWhenConfirmed) {
    isOnEditMode = isEditFromShop = true;
    floor->OnSelectItemFromShop(-1, 2);
    for (int slot = 0; slot < 11; ++slot) EXPECT_TRUE(HintShown(slot)) << slot;

    floor->SetVisualItemFromShop(4);
    BowlItem* shown = floor->GetBowl(4)->item;
    EXPECT_EQ(shown, nullptr) << "pending until the player confirms";
    EXPECT_FALSE(Saved(4).isHasBowl);
    EXPECT_FALSE(HintShown(4));
    EXPECT_TRUE(editMode->hasMoveMine->ActiveSelf()) << "the edit bar was told the bowl is down";

    // Running the queued handlers stands for the player's confirmation; before it, neither the
    // live slot nor the saved one holds a bowl.
    Run(onPutComplete);
    ASSERT_TRUE(Live(4).isHasBowl);
    EXPECT_EQ(Live(4).bowlIndex, 2);
    EXPECT_TRUE(Shown(Live(4).item));
    EXPECT_EQ(Live(4).item->Object().Position().x, floor->map.mapPos[4].position.x);
    // The fields run: has bowl, has food, bowl kind, food kind, slot, meals left, ticks left. This
    // record is therefore kind 2 on slot 4 with no food.
    EXPECT_EQ(Saved(4), (FoodInMapItem{true, false, 2, 0, 4, 0, 0}));
}

TEST_F(FoodFloorTest, ACancelledBowlLeavesNothingBehind) {
    PlaceFromShop(0, 1);
    BowlItem* old = Live(1).item;
    isOnEditMode = isEditFromShop = true;
    floor->OnSelectItemFromShop(-1, 3);
    floor->SetVisualItemFromShop(1);
    EXPECT_FALSE(old->render->Enabled()) << "the bowl it replaces is hidden while the new one shows";
    Run(onPutCancel);
    // Run empties just the list it is given, so the confirm handlers of the abandoned preview are
    // dropped by hand.
    onPutComplete.clear();
    EXPECT_TRUE(old->render->Enabled());
    EXPECT_EQ(Live(1).item, old);
    EXPECT_EQ(Live(1).bowlIndex, 0);
    EXPECT_EQ(Saved(1), (FoodInMapItem{true, false, 0, 0, 1, 0, 0}));
    int shownBowls = 0;
    // Counts over the whole pool rather than the slots, because a preview left active would no
    // longer belong to any slot. Each active object adds 1.
    for (PoolItem* p : Poolers::ins->GetList(floor->item)) shownBowls += p->Object().ActiveSelf();
    EXPECT_EQ(shownBowls, 1) << "the previewed bowl went back to the pool";
}

TEST_F(FoodFloorTest, ANewBowlReplacesAnEmptyOneOnConfirm) {
    PlaceFromShop(0, 1);
    BowlItem* old = Live(1).item;
    PlaceFromShop(5, 1);
    EXPECT_FALSE(old->Object().ActiveSelf());
    EXPECT_NE(Live(1).item, old);
    EXPECT_EQ(Live(1).bowlIndex, 5);
    EXPECT_TRUE(Saved(1).isHasBowl);
    EXPECT_EQ(Saved(1).bowlIndex, 5);
}

TEST_F(FoodFloorTest, ASlotWithFoodTakesNoOtherBowl) {
    PlaceFromShop(0, 2);
    floor->SetFood(2, 1);
    isOnEditMode = isEditFromShop = true;
    floor->OnSelectItemFromShop(-1, 3);
    floor->SetVisualItemFromShop(2);
    // Both lists stay empty, which shows that the refused drop never became a pending placement
    // with something to confirm or cancel.
    EXPECT_TRUE(onPutComplete.empty());
    EXPECT_TRUE(onPutCancel.empty());
    EXPECT_EQ(Live(2).item->render->Alpha(), 1.0f) << "the bowls are opaque again";
}

TEST_F(FoodFloorTest, DuringTheTutorialOnlySlotZeroTakesABowl) {
    game.game().IsOnTutorial = true;
    int tutorialSteps = 0;
    floor->onEditBowlComplete.AddListener([&] { ++tutorialSteps; });
    // The selection is made once and tried on two slots: the refusal on slot 3 must neither raise
    // the event nor use up the selection, since the same bowl then lands on slot 0.
    floor->OnSelectItemFromShop(-1, 0);
    floor->SetVisualItemFromShop(3);
    EXPECT_TRUE(onPutComplete.empty());
    EXPECT_EQ(tutorialSteps, 0);
    floor->SetVisualItemFromShop(0);
    Run(onPutComplete);
    EXPECT_TRUE(Saved(0).isHasBowl);
    EXPECT_EQ(tutorialSteps, 1);
}

TEST_F(FoodFloorTest, AFilledBowlShowsItsFoodAndAFullBar) {
    PlaceFromShop(1, 6);  // a square dish
    floor->SetFood(6, 2);
    const BowlInMap& bowl = Live(6);
    EXPECT_TRUE(bowl.isHasFood);
    EXPECT_EQ(bowl.foodCount, 3);
    EXPECT_EQ(bowl.timeExpired, 9000);
    EXPECT_EQ(Saved(6), (FoodInMapItem{true, true, 1, 2, 6, 3, 9000}));
    ASSERT_TRUE(Shown(bowl.item->food));
    EXPECT_EQ(bowl.item->food->Sprite(), harness.Sprites().Find("foodfloor/foods/food_2_square"));
    ASSERT_TRUE(Shown(bowl.status));
    // The bar shows one tick as one second: 9000 = 2 * 3600 + 30 * 60, hence 02:30:00.
    EXPECT_EQ(bowl.status->foodStatus->Text(), "02:30:00");
    EXPECT_FLOAT_EQ(bowl.status->fillIm->Object().LocalScale().x, 1.0f);
    EXPECT_EQ(bowl.item->statusItem, bowl.status);
}

TEST_F(FoodFloorTest, ThreeMealsEmptyABowlThatStaysToBeRefilled) {
    PlaceFromShop(0, 3);
    floor->SetFood(3, 0);
    // Kept in a local so that this very bar can still be checked after the food is gone, whatever
    // the slot then points to.
    UIFoodStatusItem* bar = Live(3).status;
    floor->CheckCatEatComplete(3);
    floor->CheckCatEatComplete(3);
    EXPECT_TRUE(Live(3).isHasFood);
    EXPECT_EQ(Saved(3).foodCount, 1);
    floor->CheckCatEatComplete(3);
    EXPECT_FALSE(Live(3).isHasFood);
    EXPECT_FALSE(Saved(3).isHasFood);
    EXPECT_EQ(Saved(3).foodCount, 0);
    EXPECT_FALSE(Shown(Live(3).item->food));
    EXPECT_FALSE(Shown(bar));
    EXPECT_TRUE(Live(3).isHasBowl);
    EXPECT_TRUE(Shown(Live(3).item));

    // A refill starts again from three meals and does not need the bowl to be placed anew.
    floor->SetFood(3, 1);
    EXPECT_EQ(Saved(3).foodCount, 3);
    EXPECT_TRUE(Shown(Live(3).item->food));
}

TEST_F(FoodFloorTest, FoodSpoilsAfter9000Ticks) {
    PlaceFromShop(0, 0);
    floor->SetFood(0, 0);
    UIFoodStatusItem* bar = Live(0).status;
    floor->UpdateFoodStatus();
    EXPECT_EQ(bar->foodStatus->Text(), "02:29:59");
    EXPECT_EQ(Saved(0).timeExistFood, 8999);
    // Starts at 1 because one tick has already been spent above. After the loop 4500 of 9000 ticks
    // remain, so the fill is 0.5 and the text is 4500 seconds, 01:15:00.
    for (int tick = 1; tick < 4500; ++tick) floor->UpdateFoodStatus();
    EXPECT_FLOAT_EQ(bar->fillIm->Object().LocalScale().x, 0.5f);
    EXPECT_EQ(bar->foodStatus->Text(), "01:15:00");
    // Runs 4499 more ticks, 8999 in all, to stop just before the limit; the single call that
    // follows must do the spoiling.
    for (int tick = 4500; tick < Config::BaseTimeFoodExist - 1; ++tick) floor->UpdateFoodStatus();
    EXPECT_TRUE(Live(0).isHasFood) << "one second left";
    floor->UpdateFoodStatus();
    EXPECT_FALSE(Live(0).isHasFood);
    EXPECT_FALSE(Saved(0).isHasFood);
    EXPECT_EQ(Saved(0).timeExistFood, 0);
    EXPECT_FALSE(Shown(bar));
    EXPECT_FALSE(Shown(Live(0).item->food));
    floor->UpdateFoodStatus();
    EXPECT_EQ(Saved(0).timeExistFood, 0) << "an empty bowl's clock stands still";
}

TEST_F(FoodFloorTest, ReopeningTheFloorRestoresBowlsFoodAndTimeLeft) {
    PlaceFromShop(4, 9);
    floor->SetFood(9, 3);
    for (int tick = 0; tick < 600; ++tick) floor->UpdateFoodStatus();
    floor->OnOpenMap();
    ASSERT_TRUE(Live(9).isHasFood);
    // 9000 - 600 = 8400 ticks survive the rebuild, shown as 2 hours and 20 minutes. Reopening must
    // not reset the clock.
    EXPECT_EQ(Live(9).timeExpired, 8400);
    ASSERT_TRUE(Shown(Live(9).status));
    EXPECT_EQ(Live(9).status->foodStatus->Text(), "02:20:00");
    EXPECT_TRUE(Shown(Live(9).item->food));
    int shownBars = 0;
    // Exactly one active bar means that the one from before the reopening was not left on beside
    // its successor.
    for (PoolItem* p : Poolers::ins->GetList(floor->foodStatus)) shownBars += p->Object().ActiveSelf();
    EXPECT_EQ(shownBars, 1);
}

TEST_F(FoodFloorTest, ASavedBowlOfAnUnknownKindIsLoggedAndLeftOut) {
    // The record claims both a bowl and food, but no bowl has kind 99, so the live slot must come
    // out empty with a null item.
    Saved(5) = FoodInMapItem{true, true, 99, 0, 5, 3, 100};
    floor->OnOpenMap();
    EXPECT_FALSE(Live(5).isHasBowl);
    EXPECT_EQ(Live(5).item, nullptr);
}

TEST_F(FoodFloorTest, BadSlotsAndKindsChangeNothing) {
    floor->SetFood(4, 0);  // no bowl there
    EXPECT_FALSE(Saved(4).isHasFood);
    PlaceFromShop(0, 4);
    floor->SetFood(4, 7);  // no such food
    floor->SetFood(12, 0);
    floor->CheckCatEatComplete(-1);
    EXPECT_FALSE(Saved(4).isHasFood);
    // An unknown kind must leave nothing selected: the drop on the free slot 6 that follows queues
    // no confirm handler.
    floor->OnSelectItemFromShop(-1, 42);
    floor->SetVisualItemFromShop(6);
    EXPECT_TRUE(onPutComplete.empty());
}

class FoodFloorEditTest : public FoodFloorTest {
protected:
    // Puts kind 0 on slot 1 and kind 3 on slot 2. PlaceFromShop switches edit mode off when it
    // ends, so the flag has to be set after both calls.
    FoodFloorEditTest() {
        PlaceFromShop(0, 1);
        PlaceFromShop(3, 2);
        calls.clear();
        isOnEditMode = true;
        floor->OnOpenCollider2D();
    }
};

TEST_F(FoodFloorEditTest, TappingAnEmptyBowlSelectsItForMoving) {
    Live(1).item->OnClick();
    EXPECT_EQ(floor->selectIndex, 1);
    EXPECT_EQ(floor->idItem, 0);
    EXPECT_TRUE(HintShown(7));
    // While one bowl is being moved, the collider of the other is off; a landed bowl has its
    // collider on again.
    EXPECT_FALSE(Live(2).item->col->Enabled());
    EXPECT_EQ(editMode->selectIndex, 1);
    EXPECT_TRUE(editMode->hasMoveMine->ActiveSelf()) << "the edit bar offers to move it";
}

TEST_F(FoodFloorEditTest, ABowlWithFoodCannotBeMoved) {
    floor->SetFood(2, 0);
    // Reset first, so that a selection made by the refused tap would show up as a changed value.
    editMode->selectIndex = -1;
    Live(2).item->OnClick();
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(editMode->selectIndex, -1) << "nothing selected on the edit bar";
    EXPECT_FALSE(HintShown(7));
}

TEST_F(FoodFloorEditTest, AMovedBowlLeavesItsSlot) {
    Live(1).item->OnClick();
    // Switched on explicitly so that the final check proves the landing turned it off, and cannot
    // pass because it was off all along.
    editMode->hasMoveMine->SetActive(true);
    floor->SetVisualItem(8);
    EXPECT_FALSE(Live(1).isHasBowl);
    EXPECT_FALSE(Saved(1).isHasBowl);
    ASSERT_TRUE(Live(8).isHasBowl);
    EXPECT_EQ(Saved(8), (FoodInMapItem{true, false, 0, 0, 8, 0, 0}));
    EXPECT_TRUE(Live(8).item->col->Enabled());
    EXPECT_FALSE(HintShown(8));
    EXPECT_FALSE(editMode->hasMoveMine->ActiveSelf()) << "the edit bar was told the bowl has landed";
}

TEST_F(FoodFloorEditTest, TwoEmptyBowlsSwapTheirKinds) {
    Live(1).item->OnClick();
    floor->SetVisualItem(2);
    // Slot 1 held kind 0 and slot 2 kind 3; dropping onto an occupied slot exchanges the kinds in
    // the live and the saved data alike, and the sprite follows.
    EXPECT_EQ(Live(1).bowlIndex, 3);
    EXPECT_EQ(Live(2).bowlIndex, 0);
    EXPECT_EQ(Saved(1).bowlIndex, 3);
    EXPECT_EQ(Saved(2).bowlIndex, 0);
    EXPECT_EQ(Live(1).item->render->Sprite(), harness.Sprites().Find("foodfloor/bowls/bowl_3"));
}

TEST_F(FoodFloorEditTest, ABowlTakenToStorageLeavesTheSavedFloor) {
    floor->OnMoveMineObject(2);
    // The controller now holds the kind of the bowl taken up, 3, and not its slot number, 2.
    EXPECT_EQ(floor->idItem, 3);
    EXPECT_FALSE(Live(2).isHasBowl);
    EXPECT_FALSE(Saved(2).isHasBowl) << "so the owned-items window lists it again";
    EXPECT_TRUE(Saved(1).isHasBowl) << "the other bowl stays and is still listed as placed";
}

}  // namespace
}  // namespace catnook
