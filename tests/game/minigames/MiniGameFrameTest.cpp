/*
 * Checks the frame shared by the minigames: the registry of controllers, the countdown, the flash
 * between attempts and the help page. Most tests bring a game to a known moment, trigger one step
 * of the layer and sample the digit, the flash and IsOnGame() at chosen times. The samples sit
 * between the expected changes, so their order and sums matter: altering one Advance shifts every
 * later check in that test.
 */
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>

#include "engine/ui/Image.h"
#include "game/minigames/UIMiniGameController.h"
#include "MiniGameFixture.h"

namespace {

using testing_support::MiniGameFixture;

class MiniGameFrameTest : public MiniGameFixture {
public:
    // A hidden image may still hold its last digit, so it counts as no digit at all.
    engine::SpriteId Digit() {
        return layer().textCountIm->Object().ActiveSelf() ? layer().textCountIm->Sprite() : engine::kNoSprite;
    }
    engine::SpriteId DigitArt(int digit) {
        return world().Sprites().Find("minigames/frame/digit_" + std::to_string(digit));
    }
    // A landscape game running after its countdown.
    void Running() {
        OpenChoice();
        Pick(0);
        // A failed assertion in ToPlay() leaves only that helper, and the calling test carries on.
        ToPlay();
    }
};

TEST_F(MiniGameFrameTest, FifteenGamesEachInItsOwnSlotAndNothingOutsideThem) {
    catnook::MiniGame& registry = *catnook::MiniGame::ins;
    // The set catches one controller registered in two slots, which the null checks would let
    // through.
    std::set<catnook::MiniGameController*> distinct;
    for (int index = 0; index < catnook::MiniGameData::kCount; ++index) {
        catnook::MiniGameController* game = registry.controllers[static_cast<size_t>(index)];
        ASSERT_NE(game, nullptr) << index;
        EXPECT_EQ(game->Object().Name(), "MiniGame" + std::to_string(index));
        EXPECT_FALSE(game->Object().ActiveSelf()) << "hidden until played";
        ASSERT_NE(game->GetUI(), nullptr);
        ASSERT_NE(game->GetUI()->tut, nullptr) << "every game has its help";
        distinct.insert(game);
    }
    EXPECT_EQ(distinct.size(), 15u);
    EXPECT_THROW(registry.SetUpController(-1), std::out_of_range);
    EXPECT_THROW(registry.SetUpController(15), std::out_of_range);
    // Setting up an index makes that controller the current one; 14 is the last that does not
    // throw.
    registry.SetUpController(14);
    EXPECT_EQ(registry.GetController(), registry.controllers[14]);
}

TEST_F(MiniGameFrameTest, TheCountdownShowsThreeTwoOneASecondEachThenTheGameStarts) {
    OpenChoice();
    Pick(0);
    // No time passes after the tap, so the digits change at 0.2, 1.2 and 2.2 s and the game starts
    // at 3.2 s. The samples fall at 0.5, 1.5, 2.5 and 3.3 s.
    Tap("tutCloseBtn", 0.0);  // the page takes 0.2 s to fold away, then the count begins
    Advance(0.5);
    EXPECT_EQ(Digit(), DigitArt(3));
    Advance(1.0);
    EXPECT_EQ(Digit(), DigitArt(2));
    Advance(1.0);
    EXPECT_EQ(Digit(), DigitArt(1));
    EXPECT_FALSE(current()->IsOnGame());
    Advance(0.8);
    EXPECT_EQ(Digit(), engine::kNoSprite);
    EXPECT_TRUE(current()->IsOnGame());
}

TEST_F(MiniGameFrameTest, TheNextAttemptBehindAFlashPreloadsAtWhiteAndCountsTheGivenSeconds) {
    Running();
    current()->OnWin();  // the game stopped at its end: the preload starts it again
    layer().PlayFlashPreload(2);
    Advance(0.2);
    EXPECT_TRUE(layer().flashIm->Object().ActiveSelf());
    EXPECT_FALSE(current()->IsOnGame()) << "the win was reported";
    // 0.65 s after the call the first digit is up. The later samples at 1.65 and 2.65 s see the
    // second digit and the running game.
    Advance(0.45);
    EXPECT_EQ(Digit(), DigitArt(2)) << "a two-second count";
    Advance(1.0);
    EXPECT_EQ(Digit(), DigitArt(1));
    Advance(1.0);
    EXPECT_TRUE(current()->IsOnGame());
    EXPECT_FALSE(layer().flashIm->Object().ActiveSelf());
}

TEST_F(MiniGameFrameTest, TheNextAttemptWithoutAFlashCountsThreeAfterAFifthOfASecond) {
    Running();
    // Seven differs from the three steps expected, so a count that used the argument would show.
    layer().PlayPreloadNotFlash(7);
    EXPECT_FALSE(layer().flashIm->Object().ActiveSelf());
    Advance(0.1);
    EXPECT_EQ(Digit(), engine::kNoSprite);
    Advance(0.2);
    EXPECT_EQ(Digit(), DigitArt(3)) << "three steps whatever the argument";
    Advance(2.8);
    // 3.1 s in, just short of 0.2 + 3 s. Nothing here stopped the game beforehand, so the preload
    // itself did.
    EXPECT_FALSE(current()->IsOnGame());
    Advance(0.2);
    EXPECT_TRUE(current()->IsOnGame());
}

TEST_F(MiniGameFrameTest, TheNextAttemptWithoutACountStartsAsTheFlashEnds) {
    Running();
    layer().PlayPreloadNotCount();
    // The flash still shows at 0.6 s and is gone at 0.9 s, when the game must already run without
    // a digit.
    Advance(0.6);
    EXPECT_TRUE(layer().flashIm->Object().ActiveSelf());
    Advance(0.3);
    EXPECT_FALSE(layer().flashIm->Object().ActiveSelf());
    EXPECT_EQ(Digit(), engine::kNoSprite);
    EXPECT_TRUE(current()->IsOnGame());
}

TEST_F(MiniGameFrameTest, TheHelpPageFitsAnUprightScreen) {
    OpenChoice();
    Pick(1);
    ASSERT_TRUE(HelpShown());
    const engine::GameObject* page = scene.harness().Find("page");
    ASSERT_NE(page, nullptr);
    const auto rect = engine::SceneInspector(world()).ScreenRect(*page);
    ASSERT_TRUE(rect);
    EXPECT_GE(rect->Min().x, 0.0f);
    // The portrait frame is 405 pixels wide in a window 720 high, and the page must lie within 0
    // to 405.
    EXPECT_LE(rect->Max().x, 405.0f);
}

}  // namespace
