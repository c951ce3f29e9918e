/*
 * Checks that the reward window pays either thirty hearts at once or a hundred after a video, and
 * that a second press adds nothing. The fixture starts each test with 10 hearts and the window
 * already open, with a callback counting in `taken` how often the reward was handed out. Tests
 * then press a button, let harness time run where a video is involved, and compare hearts and
 * count.
 */
#include "game/menus/UIReward.h"

#include <gtest/gtest.h>

#include "game/menus/RewardsFixture.h"
#include "game/menus/UIMoreLoves.h"

namespace catnook {
namespace {

class UIRewardTest : public testing_support::RewardsFixture {
protected:
    UIRewardTest() {
        game.game().PlayerHeart(10);
        window().OnShow([this] { ++taken; });
    }
    UIReward& window() { return *ui->tvReward; }
    bool Open() { return window().Object().ActiveSelf(); }
    int taken = 0;
};

TEST_F(UIRewardTest, TheBaseRewardPaysThirtyOnce) {
    EXPECT_TRUE(UIMoreLoves::ins->isOnShow) << "the television ignores taps meanwhile";
    harness.Tap("btn");
    window().RewardBtn();  // a second tap that came through anyway
    EXPECT_EQ(Hearts(), 40);
    EXPECT_EQ(taken, 1);
    EXPECT_FALSE(Open());
    EXPECT_FALSE(UIMoreLoves::ins->isOnShow);
}

TEST_F(UIRewardTest, AWatchedVideoPaysAHundredOnce) {
    harness.Tap("xRewardBtn");
    EXPECT_TRUE(Open()) << "the window waits behind the video";
    WatchToTheEnd();
    EXPECT_EQ(Hearts(), 110);
    EXPECT_EQ(taken, 1);
    EXPECT_FALSE(Open());
    window().RewardBtn();
    EXPECT_EQ(Hearts(), 110);
}

TEST_F(UIRewardTest, AVideoClosedEarlyLeavesTheWindowAndTheReward) {
    harness.Tap("xRewardBtn");
    harness.Advance(1);
    // One second into a video of four, so it has not earned the hundred; the base thirty can still
    // be taken.
    harness.Tap("adCloseBtn");
    EXPECT_TRUE(Open());
    EXPECT_TRUE(UIMoreLoves::ins->isOnShow);
    EXPECT_EQ(taken, 0);
    harness.Tap("btn");
    EXPECT_EQ(Hearts(), 40);
    EXPECT_EQ(taken, 1);
}

TEST_F(UIRewardTest, WithNoVideoReadyTheVideoButtonChangesNothing) {
    ads.houseAds->SetRewardedVideoReady(false);
    // No video starts, so the wait only shows that nothing is paid later either.
    harness.Tap("xRewardBtn");
    WatchToTheEnd();
    EXPECT_TRUE(Open());
    EXPECT_EQ(Hearts(), 10);
    EXPECT_EQ(taken, 0);
}

}  // namespace
}  // namespace catnook
