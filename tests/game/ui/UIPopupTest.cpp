/*
 * Checks how the popup windows hand over to each other while sharing one dim panel, the registry
 * object that holds them and the busy flag isOnShowUI. Opening a popup brings the panel up and
 * fades out the popup shown before it; closing one hides it at once and lets the panel fade before
 * the registry goes inactive. The tests step time to points inside and after these fades, since
 * most of the rules concern what an old fade may still do to a newer popup.
 */
#include "game/ui/UIPopup.h"

#include <gtest/gtest.h>

#include <initializer_list>

#include "engine/ui/Button.h"
#include "game/ui/IPopup.h"
#include "game/ui/UI.h"
#include "game/menus/UIMoreLoves.h"
#include "game/ui/InterfaceFixture.h"

namespace catnook {
namespace {

using PopupTest = testing_support::InterfaceFixture;

TEST_F(PopupTest, StartUpPutsTheLaidOutPopupsAwayAfterAFifthOfASecond) {
    // A new scene: everything is laid out shown under the white cover.
    harness.Load("Frame");
    EXPECT_TRUE(FlashShown());
    EXPECT_EQ(FlashAlpha(), 1.0f);
    EXPECT_TRUE(Shown(popup().menu));
    EXPECT_TRUE(popup().Object().ActiveSelf());
    // The popups go away at 0.2 s, so the two looks at 0.1 s and 0.25 s fall on either side of
    // that moment.
    harness.Advance(0.1);
    EXPECT_TRUE(Shown(popup().menu));
    harness.Advance(0.15);
    for (const IPopup* p : std::initializer_list<const IPopup*>{popup().menu, popup().bento, popup().editMode,
                                                                popup().catFoodPop, popup().mine,
                                                                popup().reselectCharacter})
        EXPECT_FALSE(p->Object().ActiveSelf()) << p->Object().Name();
    EXPECT_FALSE(popup().moreLoves->Object().ActiveSelf());
    EXPECT_FALSE(popup().Object().ActiveSelf());
    EXPECT_TRUE(FlashShown()) << "the cover stays until the save is ready";

    ui->FadeOnStart();
    harness.Advance(0.15);
    EXPECT_GT(FlashAlpha(), 0.0f);
    EXPECT_LT(FlashAlpha(), 1.0f);
    harness.Advance(0.2);
    EXPECT_FALSE(FlashShown());
}

TEST_F(PopupTest, MenuToShopKeepsThePanelAndFadesTheMenuOut) {
    popup().menu->OnShow();
    EXPECT_TRUE(ui->isOnShowUI);
    harness.Advance(0.3);
    EXPECT_FLOAT_EQ(PanelAlpha(), UIPopup::kPanelAlpha);
    EXPECT_FLOAT_EQ(GroupAlpha(popup().menu), 1.0f);

    popup().bento->OnShow();
    // Checking after each frame catches a short dip that a single look at the end would miss.
    // ASSERT stops at the first bad frame instead of reporting the rest as well.
    for (int frame = 0; frame < 18; ++frame) {  // 0.3 s: the panel never dips
        harness.Frames(1);
        ASSERT_FLOAT_EQ(PanelAlpha(), UIPopup::kPanelAlpha) << "frame " << frame;
    }
    EXPECT_FALSE(Shown(popup().menu));
    EXPECT_FLOAT_EQ(GroupAlpha(popup().menu), 0.0f);
    EXPECT_TRUE(Shown(popup().bento));
    EXPECT_FLOAT_EQ(GroupAlpha(popup().bento), 1.0f);
    EXPECT_TRUE(popup().isOnShow);
    EXPECT_TRUE(ui->isOnShowUI);
}

TEST_F(PopupTest, ClosingTakesThePanelAwayAndClearsTheBusyFlag) {
    popup().menu->OnShow();
    harness.Advance(0.3);
    popup().bento->OnShow();
    harness.Advance(0.3);
    // A close clears the flag outright. If it counted openers or restored an earlier value, the
    // flag would still be true after OnClose.
    ui->isOnShowUI = true;  // as if another window had set it too

    popup().bento->OnClose();
    EXPECT_FALSE(ui->isOnShowUI);
    EXPECT_FALSE(popup().isOnShow);
    EXPECT_FALSE(Shown(popup().bento)) << "a close hides at once";
    EXPECT_FALSE(Shown(popup().menu)) << "nothing reopens the parent";
    EXPECT_EQ(calls, (std::vector<std::string>{"sound Click"}));
    // The flags drop at once, but the registry has to stay active until the panel is clear, or its
    // fade would be cut short. The fade is still running at 0.1 s and over by 0.25 s.
    EXPECT_TRUE(popup().Object().ActiveSelf());
    harness.Advance(0.1);
    EXPECT_GT(PanelAlpha(), 0.0f);
    EXPECT_LT(PanelAlpha(), UIPopup::kPanelAlpha);
    harness.Advance(0.15);
    EXPECT_FLOAT_EQ(PanelAlpha(), 0.0f);
    EXPECT_FALSE(popup().Object().ActiveSelf());
}

TEST_F(PopupTest, APopupThatReopensItselfStaysShown) {
    popup().menu->OnShow();
    harness.Advance(0.3);
    // Opening a popup fades out the one already on show, and here both are the same window. The
    // 0.5 s wait runs past the fades, so a late hide of the menu would be seen.
    popup().menu->OnShow();
    harness.Advance(0.5);
    EXPECT_TRUE(Shown(popup().menu));
    EXPECT_FLOAT_EQ(GroupAlpha(popup().menu), 1.0f);
    EXPECT_FLOAT_EQ(PanelAlpha(), UIPopup::kPanelAlpha);
}

TEST_F(PopupTest, OpeningAPopupWhileThePanelFadesOutBringsThePanelBack) {
    popup().menu->OnShow();
    harness.Advance(0.3);
    popup().menu->OnClose();
    // Stops partway through the panel's fade-out, whose end would make the registry inactive. The
    // later 0.5 s runs past the point where that old fade would have finished.
    harness.Advance(0.1);
    popup().bento->OnShow();
    harness.Advance(0.5);
    EXPECT_TRUE(popup().Object().ActiveSelf()) << "the old fade-out must not hide the registry";
    EXPECT_FLOAT_EQ(PanelAlpha(), UIPopup::kPanelAlpha);
    EXPECT_TRUE(Shown(popup().bento));
}

TEST_F(PopupTest, APopupClosesTheMoreHeartsWindowFirst) {
    popup().moreLoves->OnShow();
    EXPECT_TRUE(UIMoreLoves::ins->isOnShow);
    EXPECT_TRUE(ui->isOnShowUI);
    popup().menu->OnShow();
    EXPECT_FALSE(UIMoreLoves::ins->isOnShow);
    EXPECT_FALSE(popup().moreLoves->Object().ActiveSelf());
    EXPECT_TRUE(ui->isOnShowUI) << "the menu blocks the house now";
}

TEST_F(PopupTest, ClosingFromItsOwnCloseButtonIsSafeAndTheTapStopsThere) {
    popup().menu->OnShow();
    harness.Advance(0.3);
    harness.Tap("closeBtn");
    EXPECT_TRUE(TapStayedInInterface()) << "the house must not also get the tap";
    EXPECT_FALSE(Shown(popup().menu));
    EXPECT_FALSE(ui->isOnShowUI);
    // One click sound for the tap: calling OnClose directly also logs one, so the button and
    // OnClose must not both play it.
    EXPECT_EQ(calls, (std::vector<std::string>{"sound Click"}));
    harness.Advance(0.3);
    EXPECT_FALSE(popup().Object().ActiveSelf());

    // The same button works again next time.
    popup().menu->OnShow();
    harness.Advance(0.3);
    harness.Tap("closeBtn");
    EXPECT_FALSE(Shown(popup().menu));
    // The log was not cleared, so two closes give two sounds. A listener added again on the second
    // show would raise the count.
    EXPECT_EQ(calls.size(), 2u);
}

TEST_F(PopupTest, TheDimPanelKeepsTapsFromTheHouse) {
    popup().menu->OnShow();
    harness.Advance(0.3);
    harness.Do().TapScreen({20, 700});  // bottom-left corner: only the panel is there
    EXPECT_TRUE(TapStayedInInterface());
    EXPECT_TRUE(Shown(popup().menu)) << "a tap beside the window does not close it";
}

}  // namespace
}  // namespace catnook
