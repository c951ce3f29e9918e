/*
 * Tests the edit bar in its two modes: placing an item from the shop, and free editing of the
 * house. A placement carries three handler lists, and each exit runs its own choice of them before
 * the bar closes; free editing instead passes selections on to the area. The tests drive the bar
 * directly or by taps, then compare handler names in `ran`, house calls in `area.calls`, and the
 * switches for house taps and the popup panel.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/GameManager.h"
#include "game/ui/EditModeFixture.h"
#include "game/ui/UIEditMode.h"
#include "game/ui/UIGeneral.h"

namespace testing_support {
namespace {

using catnook::AreaType;
using catnook::UIEditMode;
using Strings = std::vector<std::string>;

class UIEditModeTest : public EditModeFixture {
protected:
    // A placement with two handlers in each list.
    void OpenPlacement() {
        // The bar must be opened before the handlers are added, because ShowFromShop empties all
        // three lists.
        bar().ShowFromShop(2, 1);
        harness.Advance(0.3);
        for (auto* list : {&bar().onPutComplete, &bar().onPutMine, &bar().onPutCancel}) {
            const std::string name = list == &bar().onPutComplete ? "complete"
                                     : list == &bar().onPutMine   ? "mine"
                                                                        : "cancel";
            Note(*list, name + "1");
            Note(*list, name + "2");
        }
        // Drops what opening the bar recorded, so that a test sees only the calls of the exit it
        // takes.
        area.calls.clear();
        calls.clear();
    }
};

struct PlacementExit {
    const char* name;
    // A pointer to a member function lets one test body drive every exit of the bar.
    void (UIEditMode::*exit)();
    Strings ran;
};

class PlacementExitTest : public UIEditModeTest, public ::testing::WithParamInterface<PlacementExit> {};

TEST_P(PlacementExitTest, RunsItsListsInOrderKeepsThemAndClosesTheBar) {
    ShowHud();
    OpenPlacement();
    EXPECT_TRUE(bar().isOnEditMode);
    EXPECT_TRUE(bar().isEditFromShop);

    (bar().*GetParam().exit)();

    EXPECT_EQ(ran, GetParam().ran);
    // Running a list does not empty it; the handlers stay until the next ShowFromShop clears them.
    EXPECT_EQ(bar().onPutComplete.size(), 2u);
    EXPECT_EQ(bar().onPutMine.size(), 2u);
    EXPECT_EQ(bar().onPutCancel.size(), 2u);
    EXPECT_FALSE(bar().isOnEditMode);
    EXPECT_FALSE(bar().isEditFromShop);
    EXPECT_FALSE(Shown(&bar()));
    EXPECT_FALSE(canEdit);  // the lounge's house taps go off again
    EXPECT_TRUE(popup().panel->RaycastTarget());
    // A placement ends with HiddenHint alone, whereas closing free editing calls OnExitCollider2D
    // before it.
    EXPECT_EQ(area.calls, Strings{"HiddenHint()"});
}

// Storing the item runs the mine list and then the cancel list as well, so a cancel handler must
// expect to run after a store.
INSTANTIATE_TEST_SUITE_P(
    Exits, PlacementExitTest,
    ::testing::Values(PlacementExit{"Confirm", &UIEditMode::OnClose, {"complete1", "complete2"}},
                      PlacementExit{"Store", &UIEditMode::MoveMine, {"mine1", "mine2", "cancel1", "cancel2"}},
                      PlacementExit{"Cancel", &UIEditMode::CancelSelect, {"cancel1", "cancel2"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(UIEditModeTest, AHandlerThatOpensTheNextPlacementDoesNotCutTheRunShort) {
    OpenPlacement();
    // Placed at the front, this handler opens a new placement, which empties the very list being
    // run. The two handlers behind it must still run, so OnClose cannot depend on the list staying
    // unchanged while it goes through it.
    bar().onPutComplete.insert(bar().onPutComplete.begin(), [this] { bar().ShowFromShop(3, 0); });

    bar().OnClose();

    EXPECT_EQ(ran, (Strings{"complete1", "complete2"}));
    EXPECT_TRUE(bar().onPutComplete.empty());  // the new placement starts clean
}

TEST_F(UIEditModeTest, PlacementEmptiesTheListsOfTheLastOneAndAsksTheAreaForHints) {
    OpenPlacement();
    bar().CancelSelect();
    ran.clear();
    area.calls.clear();

    bar().ShowFromShop(-1, 4);

    EXPECT_TRUE(bar().onPutComplete.empty());
    EXPECT_TRUE(bar().onPutMine.empty());
    EXPECT_TRUE(bar().onPutCancel.empty());
    // Stops the test here if nothing was recorded, since back() on an empty vector is undefined.
    ASSERT_FALSE(area.calls.empty());
    EXPECT_EQ(area.calls.back(), "OnSelectItemFromShop(-1, 4)");
    EXPECT_TRUE(canEdit);
    EXPECT_FALSE(popup().panel->RaycastTarget());
    EXPECT_TRUE(Shown(bar().hasMoveMine));
    EXPECT_FALSE(Shown(bar().hasntMoveMine));
}

TEST_F(UIEditModeTest, RenovationPreviewsOnTheGivenAreaAndLeavesHouseTapsAlone) {
    RecordingController bedroom;
    // Starts switched off, so the check below would notice if the renovation turned house taps on.
    canEdit = false;

    bar().ShowRenovationFromShop(1, 3, bedroom);

    // The call goes to the controller passed in and not to the current area's, which is why
    // `area.calls` has to stay empty.
    EXPECT_EQ(bedroom.calls, Strings{"OnChangeFloorWallOnEdit(1, 3)"});
    EXPECT_TRUE(area.calls.empty());
    EXPECT_FALSE(canEdit);
    EXPECT_TRUE(bar().isEditFromShop);
}

TEST_F(UIEditModeTest, FreeEditingSelectsMovesToStorageCancelsAndCloses) {
    ShowHud();
    bar().OnShow();
    harness.Advance(0.3);
    EXPECT_TRUE(bar().isOnEditMode);
    EXPECT_FALSE(bar().isEditFromShop);
    EXPECT_TRUE(canEdit);
    EXPECT_FALSE(Shown(&general().Object()));
    EXPECT_FALSE(Shown(bar().hasMoveMine));
    EXPECT_EQ(area.calls, Strings{"OnOpenCollider2D()"});

    // The house reports a tapped item through its hook.
    bar().OnSelectItem(7);
    EXPECT_EQ(bar().selectIndex, 7);
    EXPECT_TRUE(Shown(bar().hasMoveMine));
    harness.Tap("moveMineBtn");
    EXPECT_FALSE(Shown(bar().hasMoveMine));

    bar().OnSelectItem(12);
    harness.Tap("cancelBtn");
    EXPECT_TRUE(bar().isOnEditMode);  // still editing

    harness.Tap("closeBtn");
    // Each index comes from the selection before it: storing acts on item 7 and cancelling on item
    // 12. Neither ends free editing, so the two closing calls come last and only once.
    EXPECT_EQ(area.calls, (Strings{"OnOpenCollider2D()", "OnMoveMineObject(7)", "OnCancelSelect(12)",
                                   "OnExitCollider2D()", "HiddenHint()"}));
    EXPECT_FALSE(bar().isOnEditMode);
    EXPECT_FALSE(Shown(&bar()));
    EXPECT_TRUE(Shown(&general().Object()));
    EXPECT_FALSE(popup().isOnShow);
}

TEST_F(UIEditModeTest, AnItemThatLandedOrWasDroppedSwitchesTheGroups) {
    bar().OnShow();
    bar().OnSelectItem(3);
    // Finishing the edit hides the group for a selected item, and OnCompletePut brings it back
    // without a new OnSelectItem.
    bar().OnCompleteEdit();
    EXPECT_FALSE(Shown(bar().hasMoveMine));
    bar().OnCompletePut();
    EXPECT_TRUE(Shown(bar().hasMoveMine));
    EXPECT_FALSE(Shown(bar().hasntMoveMine));
}

TEST_F(UIEditModeTest, TapsOnTheHouseGoPastThePopupPanelOnlyWhileEditing) {
    ShowHud();
    bar().OnShow();
    harness.Advance(0.3);
    harness.TapWorld({0, 1});  // the middle of the house, above the bar
    // No object selected in the canvas means that the tap went through the panel to the house. The
    // same tap is kept by the interface once an ordinary popup is open.
    EXPECT_FALSE(TapStayedInInterface());

    harness.Tap("closeBtn");
    popup().OnShow({});  // any window over the house
    harness.Advance(0.3);
    harness.TapWorld({0, 1});
    EXPECT_TRUE(TapStayedInInterface());
}

struct AreaTaps {
    AreaType area;
    bool canEditAfterClose;
};

class EditModeAreaTapsTest : public UIEditModeTest, public ::testing::WithParamInterface<AreaTaps> {};

TEST_P(EditModeAreaTapsTest, ClosingLeavesHouseTapsOnOnlyWhereTheAreaKeepsThem) {
    game.game().areaType = GetParam().area;
    // Both modes are closed in the same area, because the result must depend on the area and not
    // on how the bar was opened.
    for (bool fromShop : {false, true}) {
        SCOPED_TRACE(fromShop ? "placement" : "free editing");
        if (fromShop) bar().ShowFromShop(0, 0);
        else bar().OnShow();
        ASSERT_TRUE(canEdit);
        bar().OnClose();
        EXPECT_EQ(canEdit, GetParam().canEditAfterClose);
    }
}

INSTANTIATE_TEST_SUITE_P(Areas, EditModeAreaTapsTest,
                         ::testing::Values(AreaTaps{AreaType::Main, false}, AreaTaps{AreaType::Garden, false},
                                           AreaTaps{AreaType::Bedroom, false}, AreaTaps{AreaType::FoodFloor, true},
                                           AreaTaps{AreaType::Rooftop, true}),
                         [](const auto& info) { return AreaName(info.param.area); });

// The first handler registers another popup while OnClose is still running its list. The bar stays
// in edit mode until the last handler is done, then closes as from free editing, with
// OnExitCollider2D before HiddenHint. It must not clear the registry on its way out, as that now
// belongs to the new window.
TEST_F(UIEditModeTest, AWindowTakingTheSlotEndsPlacementModeButNotTheBarsExit) {
    OpenPlacement();
    bool editModeSeenByLaterHandler = false;
    // The returning window registers first, as the owned items and the shop do.
    bar().onPutComplete.insert(bar().onPutComplete.begin(), [this] { popup().OnShow({}); });
    bar().onPutComplete.push_back([&] { editModeSeenByLaterHandler = bar().isOnEditMode; });

    bar().OnClose();

    EXPECT_TRUE(editModeSeenByLaterHandler);
    EXPECT_EQ(area.calls, (Strings{"OnExitCollider2D()", "HiddenHint()"}));
    EXPECT_FALSE(bar().isOnEditMode);
    EXPECT_TRUE(popup().isOnShow);  // the returning window holds the registry
}

TEST_F(UIEditModeTest, TutorialExitsConfirmAndCloseTheBar) {
    // Taps are switched off beforehand to tell the two exits apart: OnCloseInTutorial leaves the
    // raycaster off, while OnCloseInTutorialBowl turns it on again and shows the general
    // interface.
    ui->raycaster->SetEnabled(false);
    OpenPlacement();
    bar().OnCloseInTutorial();
    EXPECT_EQ(ran, (Strings{"complete1", "complete2"}));
    EXPECT_FALSE(bar().isOnEditMode);
    EXPECT_FALSE(ui->raycaster->Enabled());

    // `ran` only grows, so it is emptied between the rounds; otherwise the second comparison would
    // also see the names from the first.
    ran.clear();
    OpenPlacement();
    bar().OnCloseInTutorialBowl();
    EXPECT_EQ(ran, (Strings{"complete1", "complete2"}));
    EXPECT_TRUE(ui->raycaster->Enabled());
    EXPECT_TRUE(general().isOnShow);
}

}  // namespace
}  // namespace testing_support
