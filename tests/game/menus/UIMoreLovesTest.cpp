/*
 * Follows the window that pays hearts for watched videos, from the tap on its button through the
 * house ads to the heart counter and the day's video count. Each test starts with 120 hearts, a
 * settled counter and the window open. A video pays 50 hearts and adds one to the count only when
 * it is watched to its end, and at ten videos the button turns off.
 */
#include "game/menus/UIMoreLoves.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Button.h"
#include "game/menus/RewardsFixture.h"

namespace catnook {
namespace {

class UIMoreLovesTest : public testing_support::RewardsFixture {
protected:
    UIMoreLovesTest() {
        game.game().PlayerHeart(120);
        harness.Advance(1);  // the counter has caught up
        harness.Tap("moreLoveBtn");
        calls.clear();
    }
    UIMoreLoves& window() { return *UIMoreLoves::ins; }
    bool VideoUsable() { return window().btnVideo->Interactable(); }
};

TEST_F(UIMoreLovesTest, AWatchedVideoPaysFiftyHeartsThroughTheCounter) {
    ASSERT_TRUE(UIMoreLoves::ins->isOnShow);
    EXPECT_TRUE(ui->isOnShowUI);
    harness.Tap("btnVideo");
    EXPECT_TRUE(VideoOnScreen());
    EXPECT_EQ(Hearts(), 120);
    WatchToTheEnd();
    EXPECT_EQ(Hearts(), 170);
    EXPECT_EQ(game.game().VideoCount(), 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"sound Reward"}));
    // The hearts are paid at once, but the counter is only 0.1 seconds into its climb, so it may
    // show 120 up to 169.
    EXPECT_GE(std::stoi(HeartCounter()), 120);
    EXPECT_LT(std::stoi(HeartCounter()), 170) << "the counter counts up";
    harness.Advance(general().timeFade + 0.05);
    EXPECT_EQ(HeartCounter(), "170");
    EXPECT_TRUE(window().Object().ActiveSelf()) << "the window stays for the next video";
}

TEST_F(UIMoreLovesTest, ADoubleTapPaysOneVideo) {
    harness.Tap("btnVideo");
    // Taps the place where the button lies, now under the video. The direct request after it goes
    // past the window altogether, so the ads themselves must refuse it.
    TapThrough("btnVideo");
    ManagerAds::Ins->ShowRewardedVideo([](bool) { ADD_FAILURE() << "a second video while one plays"; });
    WatchToTheEnd();
    harness.Advance(kLoadSeconds * 3);
    EXPECT_EQ(Hearts(), 170);
    EXPECT_EQ(game.game().VideoCount(), 1);
}

TEST_F(UIMoreLovesTest, ClosingTheVideoEarlyPaysNothingAndTheWindowStays) {
    harness.Tap("btnVideo");
    // Half of the 4 seconds, then a full length more after closing, in which a late payment would
    // show.
    harness.Advance(kVideoSeconds / 2);
    harness.Tap("adCloseBtn");
    harness.Advance(kVideoSeconds);
    EXPECT_EQ(Hearts(), 120);
    EXPECT_EQ(game.game().VideoCount(), 0);
    EXPECT_TRUE(window().Object().ActiveSelf());
    EXPECT_TRUE(calls.empty());
}

TEST_F(UIMoreLovesTest, WithNoVideoReadyTheButtonChangesNothing) {
    ads.houseAds->SetRewardedVideoReady(false);
    harness.Tap("btnVideo");
    EXPECT_FALSE(VideoOnScreen());
    WatchToTheEnd();
    EXPECT_EQ(Hearts(), 120);
    EXPECT_TRUE(window().Object().ActiveSelf());
}

TEST_F(UIMoreLovesTest, TheTenthVideoOfTheDayTurnsTheButtonOff) {
    game.game().VideoCount(9);
    // The button's state is worked out when the window is shown, so the new count needs this call.
    // At 9 one video is still allowed.
    window().OnShow();
    ASSERT_TRUE(VideoUsable());
    harness.Tap("btnVideo");
    WatchToTheEnd();
    EXPECT_EQ(game.game().VideoCount(), 10);
    EXPECT_FALSE(VideoUsable());

    window().OnClose();
    window().OnShow();
    EXPECT_FALSE(VideoUsable()) << "still off when opened again the same day";
    // Lets the next video load, so the button being off is the only thing that can stop it.
    harness.Advance(kLoadSeconds + 0.1);
    harness.Tap("btnVideo");
    EXPECT_FALSE(VideoOnScreen()) << "a button that is off plays nothing";

    game.game().VideoCount(0);  // what the first load of a new day does
    window().OnShow();
    EXPECT_TRUE(VideoUsable());
}

TEST_F(UIMoreLovesTest, TheCloseButtonFreesTheHouse) {
    harness.Tap("closeBtn");
    EXPECT_FALSE(window().Object().ActiveSelf());
    EXPECT_FALSE(UIMoreLoves::ins->isOnShow);
    // While this flag is set the house counts as covered by a window, so closing has to clear it
    // as well as hide the window.
    EXPECT_FALSE(ui->isOnShowUI);
}

}  // namespace
}  // namespace catnook
