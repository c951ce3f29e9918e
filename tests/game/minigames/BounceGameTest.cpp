/*
 * Plays the bouncing-ball game, in which a tap near the end of each descent sends the ball back
 * up, and checks which taps count. The tests step frame by frame and follow the ball's own state:
 * moving down, in the catch zone, stopped with the grace running, then going up or lost. A table
 * tries one descent with different taps, and the other tests chain descents to a win or to a
 * retry. A return is marked only once the ball is back at the top, so the hearts lag behind the
 * taps.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/scene/GameObject.h"
#include "game/minigames/bounce/MiniGame10Controller.h"
#include "game/minigames/bounce/MiniGame10Go.h"
#include "game/minigames/bounce/UIMiniGame10Controller.h"
#include "CatGameFixture.h"

namespace {

using catnook::MiniGame10Controller;
using catnook::MiniGame10Go;

class BounceGameTest : public testing_support::CatGameFixture {
public:
    static constexpr int kSlot = 0;

    // Replaces the games 0, 1 and 2 that the base constructor offered; kSlot then picks game 9.
    BounceGameTest() { cat().game = {{9, 10, 11}, {0, 0, 0}}; }

    MiniGame10Controller& bounce() { return *dynamic_cast<MiniGame10Controller*>(current()); }
    MiniGame10Go& ball() { return *bounce().ball; }
    int returns() { return bounce().ui->hearts.count; }

    // Frame by frame until `done`, at most `seconds`.
    bool Until(const std::function<bool()>& done, double seconds = 5) {
        // The condition is tested before each step, so one that already holds costs no frame. The
        // default of 5 seconds allows 300 frames, with a last look after the final one.
        for (int frame = 0; frame < seconds * 60; ++frame) {
            if (done()) return true;
            scene.harness().Frames(1);
        }
        return done();
    }
    void TapBall() { TapAt(ball().Object().Position()); }
    // The ball of the current descent is in the catch zone.
    void ToTheZone() { ASSERT_TRUE(Until([&] { return ball().isOnClickEnter; })); }
    // The ball has stopped on the paws and the grace runs.
    void ToTheBottom() { ASSERT_TRUE(Until([&] { return ball().IsOnMissCheck(); })); }
    // Back on its way up, or lost.
    bool Returned() {
        // Stops at either outcome, and the line below tells which it was. Call it during a
        // descent: with the ball already moving up it would answer true at once.
        Until([&] { return !ball().isOnMoveDown || !bounce().IsOnGame(); });
        return bounce().IsOnGame() && !ball().isOnMoveDown;
    }
};

// When in its descent the player taps the ball, and whether it comes back.
struct TapCase {
    const char* name;
    // Runs as soon as play has started and does its own waiting, so each case sets the moment of
    // its tap.
    std::function<void(BounceGameTest&)> tap;
    bool returned;
};

class BounceTapTest : public BounceGameTest, public ::testing::WithParamInterface<TapCase> {};

TEST_P(BounceTapTest, OneDescent) {
    Play(kSlot);
    GetParam().tap(*this);
    const bool returned = Returned();
    EXPECT_EQ(returned, GetParam().returned);
    if (returned) {
        ASSERT_TRUE(Until([&] { return ball().isOnMoveDown; })) << "the next descent";
        EXPECT_EQ(returns(), 1) << "the return counts when the next descent starts";
        // The count is 1 during the first descent and goes up when the next one starts.
        EXPECT_EQ(bounce().collisionCount, 2);
        return;
    }
    EXPECT_EQ(returns(), 0);
    AwaitResult();
    EXPECT_TRUE(LoseShown()) << "one miss loses";
    EXPECT_FALSE(WinShown());
}

INSTANTIATE_TEST_SUITE_P(
    Taps, BounceTapTest,
    ::testing::Values(
        TapCase{"InsideTheZone",
                [](BounceGameTest& t) {
                    t.ToTheZone();
                    // Moves a little way into the zone, so the case does not hang on its very
                    // first frame.
                    t.scene.harness().Frames(2);
                    t.TapBall();
                },
                true},
        TapCase{"InTheGraceAtTheBottom",
                [](BounceGameTest& t) {
                    t.ToTheBottom();
                    t.TapBall();
                },
                true},
        TapCase{"AtTheGraceEdge",
                [](BounceGameTest& t) {
                    t.ToTheBottom();
                    t.scene.harness().Frames(1);  // the tap lands 2 frames, 0.033 s, into the 0.05 s
                    t.TapBall();
                },
                true},
        TapCase{"AfterTheGrace",
                [](BounceGameTest& t) {
                    t.ToTheBottom();
                    // Four frames take about 0.067 s, which is already past the grace of 0.05 s
                    // before the tap is made.
                    t.scene.harness().Frames(4);
                    t.TapBall();
                },
                false},
        TapCase{"AboveTheZone",
                [](BounceGameTest& t) {
                    t.Advance(0.2);
                    // Makes sure the tap really comes too early, with the ball still above the
                    // zone.
                    ASSERT_FALSE(t.ball().isOnClickEnter);
                    t.TapBall();
                },
                false},
        TapCase{"InTheZoneBesideTheBall",
                [](BounceGameTest& t) {
                    t.ToTheZone();
                    const engine::Vec2 at = t.ball().Object().Position();
                    // Steps sideways across the middle, so the point stays near the centre: a ball
                    // at x = 1 is tapped at -0.8, one at -1 at 0.8. The height is right, and only
                    // the distance makes it a miss.
                    t.TapAt({at.x > 0 ? at.x - 1.8f : at.x + 1.8f, at.y});
                },
                false},
        TapCase{"NoTap", [](BounceGameTest&) {}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BounceGameTest, SevenReturnsWinEachDescentFasterAlongALane) {
    Play(kSlot);
    EXPECT_EQ(scene.harness().GetApp().ScreenFrame().h, 720) << "upright in the window";
    for (int descent = 0; descent < MiniGame10Controller::kReturns; ++descent) {
        SCOPED_TRACE("descent " + std::to_string(descent));
        ASSERT_TRUE(Until([&] { return ball().isOnMoveDown; }));
        EXPECT_EQ(returns(), descent);
        // Each descent has its own entry in `hard`: the first uses hard[0] and the seventh
        // hard[6].
        EXPECT_FLOAT_EQ(ball().moveSpeed, bounce().hard[static_cast<size_t>(descent)].ballMoveTime);
        bool onALane = false;
        // Which lane the ball takes is left open; its target only has to be the position of one of
        // them.
        for (engine::GameObject* lane : bounce().lines) onALane = onALane || lane->Position() == ball().curTarget;
        EXPECT_TRUE(onALane);
        ToTheZone();
        TapBall();
        ASSERT_TRUE(Returned());
    }
    // The last tap does not end the game by itself: the ball has to travel back up first.
    ASSERT_TRUE(Until([&] { return !bounce().IsOnGame(); }));
    EXPECT_EQ(returns(), 7) << "the seventh return fills the seventh heart at the top";
    // Stays at 7, because no eighth descent starts after the winning return.
    EXPECT_EQ(bounce().collisionCount, 7);
    AwaitResult();
    ASSERT_TRUE(WinShown());
    Tap("acceptBtn", 1.0);
    EXPECT_EQ(game().PlayerHeart(), kHearts + 100);
    EXPECT_TRUE(Landscape()) << "back in the house";
}

TEST_F(BounceGameTest, ARetryAfterAMissStartsFromTheFirstDescent) {
    Play(kSlot);
    ToTheZone();
    TapBall();
    ASSERT_TRUE(Returned());
    // Waits for the second descent, since Returned() would otherwise see the ball still rising and
    // report a return.
    ASSERT_TRUE(Until([&] { return ball().isOnMoveDown; }));
    ASSERT_FALSE(Returned()) << "no tap: missed";
    AwaitResult();
    ASSERT_TRUE(LoseShown());
    Tap("retryBtn", 3.2);  // the house's full-screen ad
    Advance(1.0);
    ToPlay();
    // The lost game had one return and had reached its second descent, so these values show a real
    // reset.
    EXPECT_EQ(returns(), 0);
    EXPECT_EQ(bounce().collisionCount, 1);
    EXPECT_FLOAT_EQ(ball().moveSpeed, bounce().hard[0].ballMoveTime);
}

}  // namespace
