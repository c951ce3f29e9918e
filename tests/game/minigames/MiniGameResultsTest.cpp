/*
 * Runs the ways a house cat's game can end and checks the same aftermath for each. A case's play
 * function goes from the house through a game to its last tap; the shared body then waits and
 * compares hearts, cooldowns, windows, time scale and screen with what they were or should be. New
 * ways are added as cases, without touching the checks.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "game/common/Config.h"
#include "MiniGameFixture.h"

namespace {

using testing_support::MiniGameFixture;

// One way through a house cat's game and back, and what it must leave behind.
struct ResultCase {
    const char* name;
    // Must be the slot that play picks, and 0 or 1, because slot 2 is checked apart as the resting
    // one.
    int slot;
    // An assertion that fails in here ends only this function; the shared checks still run after
    // it.
    std::function<void(MiniGameFixture&)> play;
    // Added to the 500 hearts the fixture starts with.
    int heartsWon;
    bool cooldownSet;
};

// GoogleTest finds this by argument type and prints the name in place of the raw bytes of the
// struct.
void PrintTo(const ResultCase& c, std::ostream* os) { *os << c.name; }

// The fixture already derives from Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class MiniGameResultsTest : public MiniGameFixture, public ::testing::WithParamInterface<ResultCase> {};

void WinAndCollect(MiniGameFixture& f, int slot) {
    f.PlayAndWin(slot);
    f.Tap("acceptBtn");
}

TEST_P(MiniGameResultsTest, EachResultReachesTheHouseOnceAndEveryWayOutIsLandscape) {
    const ResultCase& c = GetParam();
    const int otherSlot = c.slot == 0 ? 1 : 0;
    // Both counts are taken before play, as the house's tick lowers them while it runs.
    const int otherCooldown = cat().game.timeCounts[static_cast<size_t>(otherSlot)];
    const int restingCooldown = cat().game.timeCounts[2];
    c.play(*this);
    // Most ways stop 0.1 s after their last tap, so the return to the house needs this time to
    // finish.
    Advance(1.0);

    EXPECT_EQ(game().PlayerHeart(), kHearts + c.heartsWon);
    if (c.cooldownSet) {
        // Set once at the win; the house's tick has taken off the seconds since.
        EXPECT_GT(cat().game.timeCounts[static_cast<size_t>(c.slot)], catnook::Config::BaseTimePlayMiniGame - 5);
    } else {
        // Slots 0 and 1 start at 0 and -30, so a count above zero would mean that a cooldown was
        // set.
        EXPECT_LE(cat().game.timeCounts[static_cast<size_t>(c.slot)], 0) << "no cooldown without a win";
    }
    // The other slots only tick down.
    EXPECT_LE(cat().game.timeCounts[static_cast<size_t>(otherSlot)], otherCooldown);
    // Strictly less, as the resting slot must have ticked. The 60 s allowance below is small
    // against 5000, so a reset or overwritten count fails.
    EXPECT_LT(cat().game.timeCounts[2], restingCooldown);
    EXPECT_GT(cat().game.timeCounts[2], restingCooldown - 60);

    // The fixture zeroes the counter after its own setup, so this counts the returns of this way
    // alone.
    EXPECT_EQ(restores, 1) << "the house comes back once";
    EXPECT_TRUE(InTheHouse());
    EXPECT_TRUE(Landscape());
    EXPECT_FALSE(catnook::UI::ins->isOnShowUI);
    EXPECT_FALSE(WinShown());
    EXPECT_FALSE(LoseShown());
    EXPECT_EQ(world().Time().TimeScale(), 1.0f);
    EXPECT_FALSE(choice().onCompleteGame) << "no result left to run again";
}

// The last argument turns each case's name into part of the test name, so names must be unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Ways, MiniGameResultsTest,
    ::testing::Values(
        ResultCase{"WinAndCollect", 0, [](MiniGameFixture& f) { WinAndCollect(f, 0); }, 100, true},
        ResultCase{"UprightWinAndCollect", 1, [](MiniGameFixture& f) { WinAndCollect(f, 1); },
                   100, true},
        ResultCase{"DoubleWithTheVideoWatched", 0,
                   [](MiniGameFixture& f) {
                       f.PlayAndWin(0);
                       // The doubled reward is 2 * 100 = 200 hearts, with no tap on acceptBtn.
                       f.Tap("doubleRewardBtn", 5.2);  // the house video runs 5 s
                   },
                   200, true},
        ResultCase{"DoubleWithTheVideoClosedEarlyThenCollect", 0,
                   [](MiniGameFixture& f) {
                       f.PlayAndWin(0);
                       // One second into the five-second video, so closing it earns nothing.
                       f.Tap("doubleRewardBtn", 1.0);
                       f.Tap("adCloseBtn", 0.2);
                       ASSERT_TRUE(f.WinShown()) << "no reward: the window stays";
                       EXPECT_TRUE(f.Interactable("doubleRewardBtn"));
                       // Winning alone pays no hearts; they come with the answer to the window.
                       EXPECT_EQ(f.game().PlayerHeart(), MiniGameFixture::kHearts);
                       f.Tap("acceptBtn");
                   },
                   100, true},
        ResultCase{"DoubleWithNoVideoReadyThenCollect", 0,
                   [](MiniGameFixture& f) {
                       // Set before the game, so the video is already unavailable when the win
                       // window opens.
                       f.ads().SetRewardedVideoReady(false);
                       f.PlayAndWin(0);
                       f.Tap("doubleRewardBtn", 1.0);
                       ASSERT_TRUE(f.WinShown());
                       f.Tap("acceptBtn");
                   },
                   100, true},
        ResultCase{"LoseAndGiveUp", 0,
                   [](MiniGameFixture& f) {
                       f.PlayAndLose(0);
                       f.Tap("noBtn");
                   },
                   0, false},
        ResultCase{"UprightLoseAndGiveUp", 1,
                   [](MiniGameFixture& f) {
                       f.PlayAndLose(1);
                       f.Tap("noBtn");
                   },
                   0, false},
        ResultCase{"CloseDuringPlay", 1,
                   [](MiniGameFixture& f) {
                       // An upright game, so closing it must also bring back the landscape screen.
                       f.OpenChoice();
                       f.Pick(1);
                       f.ToPlay();
                       f.Tap("closeBtn");
                   },
                   0, false},
        ResultCase{"CloseDuringTheCountdown", 0,
                   [](MiniGameFixture& f) {
                       f.OpenChoice();
                       f.Pick(0);
                       // The page folds for 0.2 s, so the close comes 0.8 s into the count. The
                       // 2.2 s left would run out within the next 3 s if it went on.
                       f.Tap("tutCloseBtn", 1.0);
                       f.Tap("closeBtn", 3.0);
                       EXPECT_FALSE(f.current()->IsOnGame()) << "the countdown stopped with the game";
                   },
                   0, false},
        ResultCase{"LoseRetryAndWin", 0,
                   [](MiniGameFixture& f) {
                       f.PlayAndLose(0);
                       f.Tap("retryBtn", 3.2);  // the house's full-screen ad runs 3 s
                       f.Advance(1.0);          // the flash
                       EXPECT_FALSE(f.HelpShown()) << "no help on a retry";
                       // With no help to close, this only waits out the countdown. The earlier
                       // loss costs nothing, so the win still pays the full 100.
                       f.ToPlay();
                       f.Win();
                       f.Tap("acceptBtn");
                   },
                   100, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
