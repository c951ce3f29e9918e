/*
 * Plays the paw-tapping game through its calm, sign and hiss phases and checks that the hearts
 * collected are the hearts paid. A tap on a paw adds 2 while the cat is calm or the sign shows,
 * but ends the game during the hiss, and what was collected is kept. The tests follow the
 * controller's phase flags frame by frame instead of assuming when a phase begins.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/minigames/UIMiniGameWin.h"
#include "game/minigames/paws/MiniGame11Controller.h"
#include "game/minigames/paws/UIMinigame11Controller.h"
#include "CatGameFixture.h"

namespace {

using catnook::MiniGame11Controller;

class PawsGameTest : public testing_support::CatGameFixture {
public:
    static constexpr int kSlot = 1;

    // Slots count from 0, so slot 1 offers game 10, the one run by MiniGame11Controller.
    PawsGameTest() { cat().game = {{9, 10, 11}, {0, 0, 0}}; }

    // Call it only after Play has opened this game, as the cast must succeed for the reference to
    // be valid.
    MiniGame11Controller& paws() { return *dynamic_cast<MiniGame11Controller*>(current()); }
    int collected() { return paws().ui->currentRewardLove; }
    bool Calm() { return !paws().isOnWaitUOa && !paws().isOnUOa; }

    // Checks before each frame, so a condition that already holds costs no time. The default 5
    // seconds allow 300 frames, and the last call catches a condition met on the final one.
    bool Until(const std::function<bool()>& done, double seconds = 5) {
        for (int frame = 0; frame < seconds * 60; ++frame) {
            if (done()) return true;
            scene.harness().Frames(1);
        }
        return done();
    }
    void TapPaw(int k = 0) {
        TapAt(paws().paws[static_cast<size_t>(k)]->Position());
    }
    // A tap on a paw while the cat is calm (waiting for it if need be).
    void TapCalm() {
        // A failed assertion leaves only this helper; the calling test goes on.
        ASSERT_TRUE(Until([&] { return Calm(); }));
        TapPaw();
    }
    // Waits out the clock without a tap.
    void ToTheEnd() { ASSERT_TRUE(Until([&] { return !paws().IsOnGame(); }, 21)); }
};

// The play function must leave the game ended, since the test checks that right after it returns.
struct PawCase {
    const char* name;
    std::function<void(PawsGameTest&)> play;
    int reward;
};

class PawsOutcomeTest : public PawsGameTest, public ::testing::WithParamInterface<PawCase> {};

// However the game ends, the win window pays what was collected.
TEST_P(PawsOutcomeTest, EndsInAWinWithTheHeartsCollected) {
    Play(kSlot);
    GetParam().play(*this);
    EXPECT_FALSE(paws().IsOnGame());
    EXPECT_EQ(collected(), GetParam().reward);
    AwaitResult();
    ASSERT_TRUE(WinShown());
    EXPECT_FALSE(LoseShown());
    EXPECT_EQ(layer().win->rewardText->GetText(), std::to_string(GetParam().reward));
    Tap("acceptBtn", 1.0);
    EXPECT_EQ(game().PlayerHeart(), kHearts + GetParam().reward);
}

// At 2 hearts a tap, three calm taps make 6. In the last case two calm taps make 4 and the tap in
// the hiss adds nothing.
INSTANTIATE_TEST_SUITE_P(
    Ends, PawsOutcomeTest,
    ::testing::Values(PawCase{"NoTapTheClockRunsOut", [](PawsGameTest& t) { t.ToTheEnd(); }, 0},
                      PawCase{"ThreeCalmTapsThenTheClock",
                              [](PawsGameTest& t) {
                                  for (int i = 0; i < 3; ++i) {
                                      t.TapCalm();
                                      // A few frames let the tap be counted before the next one is
                                      // made.
                                      t.Advance(0.05);
                                  }
                                  t.ToTheEnd();
                              },
                              6},
                      PawCase{"ATapDuringTheHissEndsItAtOnce",
                              [](PawsGameTest& t) {
                                  t.TapCalm();
                                  t.Advance(0.05);
                                  t.TapCalm();
                                  ASSERT_TRUE(t.Until([&] { return t.paws().isOnUOa; }));
                                  t.TapPaw(1);
                                  t.Advance(0.05);
                                  // With more than half of the 20 seconds left, only the tap can
                                  // have ended the game.
                                  EXPECT_GT(t.paws().timeOnGameCount, 10.0f) << "well before the clock";
                              },
                              4}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PawsGameTest, TapsWhileTheSignShowsAreSafeAndTheBackgroundIsNoPaw) {
    Play(kSlot);
    // The phases are awaited in the order they come: sign, hiss, then calm again.
    ASSERT_TRUE(Until([&] { return paws().isOnWaitUOa; }));
    EXPECT_TRUE(paws().notiObj->ActiveSelf());
    TapPaw();
    Advance(0.05);
    EXPECT_EQ(collected(), 2);
    EXPECT_TRUE(paws().IsOnGame());
    ASSERT_TRUE(Until([&] { return paws().isOnUOa; }));
    EXPECT_FALSE(paws().notiObj->ActiveSelf()) << "the sign goes as the hiss starts";
    // Made during the hiss on purpose: if the background counted as a paw, this tap would end the
    // game.
    TapAt({-5.5f, 1.5f});  // beside the cat
    Advance(0.05);
    EXPECT_TRUE(paws().IsOnGame());
    EXPECT_EQ(collected(), 2);
    ASSERT_TRUE(Until([&] { return !paws().isOnUOa; }, 0.5)) << "the hiss is short";
    TapPaw();
    Advance(0.05);
    EXPECT_EQ(collected(), 4);
}

TEST_F(PawsGameTest, TheTimeBarRunsDownTwentySeconds) {
    Play(kSlot);
    // The first frames have already taken the clock just below 20, so it reads 19 and some
    // hundredths; ten seconds later it reads 9 and some.
    EXPECT_EQ(paws().ui->timeLineTxt->GetText().substr(0, 3), "19:") << "just started";
    Advance(10);
    EXPECT_EQ(paws().ui->timeLineTxt->GetText().substr(0, 2), "9:");
    ToTheEnd();
    EXPECT_EQ(paws().ui->timeLineTxt->GetText(), "0:0");
    EXPECT_FLOAT_EQ(paws().ui->timeLine->Rect()->Size().x, 0);
}

}  // namespace
