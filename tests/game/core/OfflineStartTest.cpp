/*
 * Checks how the state ages between a save and the next start, by moving the test clock forward by
 * hand.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "engine/time/Clock.h"
#include "game/core/GameManager.h"
#include "support/LogLines.h"
#include "support/TestGame.h"

// The offline update as the game manager runs it at every start.
namespace {

using namespace catnook;
using std::chrono::seconds;
using testing_support::FixedNow;
using testing_support::LogLines;
using testing_support::TestGame;

PlayerCat CatIn(PlayerCatState state, int timeCount) {
    PlayerCat cat;
    cat.catIndex = 4;
    cat.state = state;
    cat.timeCount = timeCount;
    // The timers mix running and negative values, so the update also meets a count already below
    // zero.
    cat.game.timeCounts = {480, -20, 10800};
    return cat;
}

TEST(OfflineProgressGameManager, ASaveAgesByTheTimeSinceItWasWritten) {
    TestGame t;
    GameManager& first = t.game();
    first.Init();
    first.PlayerUnlockCat() = {CatIn(PlayerCatState::Full, 3000)};
    first.PlayerVisitorData().data = {{VisitorType::Bee, 900, AreaType::Main, true, 1, 1}};
    ASSERT_TRUE(first.SaveLocalData());

    engine::Clock::Instance().Advance(seconds(6 * 3600));
    GameManager& again = t.Restart();
    again.Init();
    ASSERT_EQ(again.PlayerUnlockCat().size(), 1u);
    EXPECT_EQ(again.PlayerUnlockCat()[0].state, PlayerCatState::Hungry);
    // Six hours are 21600 seconds, and a full cat loses one count per five: 3000 - 4320 = -1320.
    // Falling below zero makes it hungry and adds 10800, leaving 9480.
    EXPECT_EQ(again.PlayerUnlockCat()[0].timeCount, 3000 - 21600 / 5 + 10800);
    EXPECT_TRUE(again.PlayerVisitorData().data.empty());
    // The last save's moment is kept; the next save moves it.
    EXPECT_EQ(again.LastTimeQuit(), FixedNow());
}

TEST(OfflineProgressGameManager, AnUnknownCatStateIsLoggedAndTheHouseKept) {
    TestGame t;
    GameManager& g = t.game();
    g.Init();
    // The valid cat comes first, so an update that changed cats one by one would have aged it
    // before reaching state 9. Both must stay untouched.
    g.PlayerUnlockCat() = {CatIn(PlayerCatState::Full, 3000), CatIn(static_cast<PlayerCatState>(9), 3000)};
    // The bee's 900 is less than the 3600 seconds away, so its survival shows that visitors were
    // not aged either.
    g.PlayerVisitorData().data = {{VisitorType::Bee, 900, AreaType::Main, true, 1, 1}};
    const auto cats = g.PlayerUnlockCat();
    engine::Clock::Instance().Advance(seconds(3600));
    LogLines log;
    EXPECT_NO_THROW(g.UpdateGameStateAfterOffline());
    EXPECT_TRUE(log.HasError("unknown state 9"));
    EXPECT_EQ(g.PlayerUnlockCat(), cats);
    EXPECT_EQ(g.PlayerVisitorData().data.size(), 1u);
}

}  // namespace
