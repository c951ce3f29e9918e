/*
 * Checks what one run of the game scene hands on to the next through the storage of a single
 * harness. Each case changes the player's hearts, ends the run by a quit or a bare restart, and
 * reads them back from the manager the next start returns. The order of change, lifecycle call and
 * restart decides which value is on disk.
 */
#include <gtest/gtest.h>

#include "engine/app/App.h"
#include "game/areas/LoungeController.h"
#include "GameSceneTestSupport.h"
#include "support/LogLines.h"

namespace {

using catnook::GameManager;
using testing_support::GameSceneHarness;
using testing_support::LogLines;

TEST(GameSceneSave, AQuitSavesAndTheNextStartLoadsIt) {
    GameSceneHarness scene;
    {
        // Scoped to the first run: the second needs a capture of its own, or this "New player"
        // would break the later check that it is absent.
        LogLines log;
        GameManager& g = scene.Start();
        EXPECT_TRUE(log.HasInfo("New player"));
        scene.harness().Advance(0.5);
        testing_support::MoveIn(scene.harness());
        g.PlayerHeart(42);
        scene.Quit();
        EXPECT_TRUE(log.HasInfo("Saved the game"));
    }
    LogLines log;
    GameManager& g = scene.Start();
    EXPECT_TRUE(log.HasInfo("Loading the save"));
    EXPECT_FALSE(log.HasInfo("New player"));
    EXPECT_EQ(g.PlayerHeart(), 42);
    EXPECT_EQ(g.PlayerUnlockCat().size(), 1u);
    EXPECT_TRUE(g.Map().items[17].isHasItem);
    // The characters were chosen: the house opens at once.
    EXPECT_TRUE(log.HasInfo("DontShow Tutorial"));
    EXPECT_EQ(g.GetController(), g.loungeController);
}

TEST(GameSceneSave, EveryPauseAndResumeSaves) {
    GameSceneHarness scene;
    GameManager& first = testing_support::StartWithCharacters(scene);
    first.PlayerHeart(5);
    scene.harness().GetApp().GetLifecycle().Pause();
    // Ended with no quit, as the system may end a paused app.
    EXPECT_EQ(scene.Restart().PlayerHeart(), 5);

    GameManager& second = scene.game();
    scene.harness().GetApp().GetLifecycle().Pause();
    // Set after the pause has written 5, so 9 can reach the disk only through the resume.
    second.PlayerHeart(9);
    scene.harness().GetApp().GetLifecycle().Resume();
    EXPECT_EQ(scene.Restart().PlayerHeart(), 9);

    // Without a pause, resume or quit nothing reaches the disk.
    scene.game().PlayerHeart(11);
    EXPECT_EQ(scene.Restart().PlayerHeart(), 9);
}

}  // namespace
