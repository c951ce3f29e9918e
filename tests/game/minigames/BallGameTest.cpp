/*
 * Plays the balance game by tilting the device and checks the ball's rotation, the cat, the gauges
 * and the marks. Tilt and the controller's sway both turn the ball: tests that need an exact
 * rotation zero the sway first, the others play against it. A turn ends when its time runs out or
 * the ball passes a fall angle, and brings a heart or a bolt. After a pause the next turn starts,
 * so the tests alternate between waiting for an end and AwaitNextTurn().
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/rig/RigAnimation.h"
#include "engine/rig/RigPose.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/minigames/MiniGameRigs.h"
#include "game/minigames/ball/MiniGame8Controller.h"
#include "game/minigames/ball/UIMiniGame8Controller.h"
#include "support/CounterTilt.h"
#include "LateCatGameFixture.h"

namespace {

using catnook::MiniGame8Controller;
using engine::Vec2;

class BalanceGameTest : public testing_support::LateCatGameFixture {
public:
    // Needs the balance game to be the current one, so call it only after Pick().
    MiniGame8Controller& balance() { return *dynamic_cast<MiniGame8Controller*>(current()); }
    catnook::UIMiniGame8Controller& marks() { return *balance().ui; }
    void Tilt(float x) { scene.harness().Do().Tilt({x, 0}); }
    // The game played with the hand held perfectly still: only the device's
    // tilt turns the ball.
    void PlayWithHandStill() {
        OpenChoice();
        Pick(kBalanceSlot);
        // Has to come after Pick(), which makes the controller current, and before ToPlay(), so
        // that no sway acts on the first turn.
        balance().sway.lean = balance().sway.wobble = 0;
        ToPlay();
    }
    // One turn played as a player does, leaning against the ball, until it ends.
    void PlayTurnCountering() {
        // The tilt is worked out afresh from the current rotation on each pass. The cap of 720
        // passes keeps a turn that never ends from hanging the run.
        for (int frame = 0; frame < 12 * 60 && balance().IsOnGame(); ++frame) {
            Tilt(testing_support::CounterTilt(balance().curRotation));
        }
        // Levels the device, so the last lean does not carry over into the next turn.
        Tilt(0);
    }
    // Won turns add hearts and lost turns add bolts, and both keep adding up through one game.
    int Hearts() { return marks().hearts.count; }
    int Bolts() { return marks().bolts.count; }
    // The turn's ten seconds and a little.
    void AwaitTurnEnd() { Advance(balance().timeOnGame + 0.1); }
    // The next turn's flash and countdown.
    void AwaitNextTurn() {
        // A failure here leaves only this helper; the calling test still goes on.
        ASSERT_TRUE(AdvanceUntil([&] { return balance().IsOnGame(); }, 5)) << "the next turn starts";
    }
    std::string Pose() {
        const engine::RigPose* pose = balance().anim->CurrentPose();
        return pose ? pose->name : "";
    }
};

TEST_F(BalanceGameTest, AStillDeviceInAStillHandLeavesTheBallAndAStillTurnIsWon) {
    PlayWithHandStill();
    Advance(4);
    EXPECT_EQ(balance().curRotation, 0) << "no tilt, no turn";
    EXPECT_EQ(balance().ball->LocalRotation(), 0);
    EXPECT_EQ(Pose(), catnook::MiniGameRigs::kBallIdle);
    // With a turn of ten seconds this waits 6.1 more, 10.1 in all, just past the end.
    Advance(balance().timeOnGame - 4 + 0.1);
    EXPECT_FALSE(balance().IsOnGame());
    EXPECT_EQ(Hearts(), 1);
    EXPECT_EQ(Bolts(), 0);
    EXPECT_EQ(balance().ui->timeLineTxt->GetText(), "0:0") << "the time ran out";
    AwaitNextTurn();
    EXPECT_EQ(balance().ui->timeLineTxt->GetText(), "10:0") << "the next turn has its own ten seconds";
}

TEST_F(BalanceGameTest, TiltingTurnsTheBallTheOtherWayAndTheCatAndGaugesFollow) {
    PlayWithHandStill();
    Tilt(0.5f);
    Advance(0.5);
    const float first = balance().curRotation;
    EXPECT_LT(first, 0) << "tilted right, the ball rolls clockwise";
    EXPECT_EQ(balance().ball->LocalRotation(), first);
    EXPECT_EQ(balance().cat->LocalScale().x, -1) << "the cat faces the way it leans";
    EXPECT_EQ(balance().cat->LocalPosition().x, -MiniGame8Controller::kCatSide);
    EXPECT_GT(marks().RightGauge(), 0);
    EXPECT_EQ(marks().LeftGauge(), 0);
    // Both angles are negative here, so the gauge comes out positive. It grows in proportion to
    // the rotation and would read kZoneShare exactly at the zone's edge.
    EXPECT_NEAR(marks().RightGauge(), first * MiniGame8Controller::kZoneShare / balance().minBalanceAngle, 1e-3f);
    EXPECT_GT(balance().sensitive, balance().baseSensitive) << "livelier as the turn goes on";

    Tilt(-0.5f);
    // Longer than the first push, because the ball starts from a negative rotation and must come
    // back through 0 before it leans the other way.
    Advance(1.5);
    EXPECT_GT(balance().curRotation, 0);
    EXPECT_EQ(balance().cat->LocalScale().x, 1);
    EXPECT_EQ(balance().cat->LocalPosition().x, MiniGame8Controller::kCatSide);
    EXPECT_GT(marks().LeftGauge(), 0);
    EXPECT_EQ(marks().RightGauge(), 0);
    Tilt(0);
}

// The tilt held still at the turn's end: strictly inside the zone wins.
TEST_F(BalanceGameTest, ATurnEndingOnTheZonesEdgeIsLost) {
    struct Case {
        const char* name;
        float rotation;  // from the zone's edge, inwards positive
        bool maxSide;
        bool won;
    };
    const Case cases[] = {
        {"on the right edge", 0, true, false},
        {"just inside the right edge", 0.01f, true, true},
        {"just past the right edge", -0.5f, true, false},
        {"on the left edge", 0, false, false},
        {"just inside the left edge", 0.01f, false, true},
    };
    // Without sway or tilt, the rotation written for each case stays as set until the turn ends.
    PlayWithHandStill();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int hearts = Hearts(), bolts = Bolts();
        const float edge = c.maxSide ? balance().maxBalanceAngle : balance().minBalanceAngle;
        // The sign is turned for each side so that positive means inwards: 0.01 gives max - 0.01
        // on the right and min + 0.01 on the left, while -0.5 on the right gives max + 0.5,
        // outside the zone.
        balance().curRotation = c.maxSide ? edge - c.rotation : edge + c.rotation;
        AwaitTurnEnd();
        EXPECT_EQ(Hearts(), hearts + (c.won ? 1 : 0));
        EXPECT_EQ(Bolts(), bolts + (c.won ? 0 : 1));
        // A fifth mark of one kind ends the game and no turn would follow. These cases add up to
        // two hearts and three bolts, so play goes on after each.
        if (Hearts() < 5 && Bolts() < 5) AwaitNextTurn();
    }
}

TEST_F(BalanceGameTest, PastAFallAngleTheCatTumblesOffAndTheTurnIsLost) {
    for (const float tilt : {1.0f, -1.0f}) {
        SCOPED_TRACE(tilt);
        // Both tilts belong to one game: the second pass plays the turn that AwaitNextTurn()
        // started, with one bolt already there.
        if (tilt > 0) Play(kBalanceSlot);
        Tilt(tilt);
        // Eight seconds is less than a full turn, so only a fall can have ended it.
        ASSERT_TRUE(AdvanceUntil([&] { return !balance().IsOnGame(); }, 8)) << "a held tilt throws the cat";
        Tilt(0);
        const float at = balance().curRotation;
        EXPECT_TRUE(at < balance().minAngle || at > balance().maxAngle) << at;
        EXPECT_EQ(tilt > 0, at < 0);
        EXPECT_EQ(Pose(), catnook::MiniGameRigs::kBallFail);
        EXPECT_EQ(Bolts(), tilt > 0 ? 0 : 1) << "the bolt comes when the cat has landed";
        Advance(1.0);
        EXPECT_EQ(Pose(), catnook::MiniGameRigs::kBallFall);
        EXPECT_EQ(Bolts(), tilt > 0 ? 1 : 2);
        EXPECT_EQ(balance().curRotation, at) << "the ball stops with the fall";
        // The landing place is mirrored by the way the cat faces: after a right tilt the scale is
        // -1 and x is -fallTo.x.
        EXPECT_EQ(balance().cat->LocalPosition(), Vec2(balance().cat->LocalScale().x * balance().fallTo.x, balance().fallTo.y))
            << "on the floor, on the side it fell to";
        EXPECT_EQ(balance().cat->LocalScale().x, tilt > 0 ? -1 : 1);
        AwaitNextTurn();
        EXPECT_EQ(balance().curRotation, 0);
        EXPECT_EQ(balance().cat->LocalPosition().y, balance().catFeet) << "back on the ball";
        EXPECT_EQ(Pose(), catnook::MiniGameRigs::kBallIdle);
    }
}

// The hand's sway leans one way all turn: a player who leans back wins every
// turn, one who leaves the ball alone loses every turn.
TEST_F(BalanceGameTest, CounteringTheSwayWinsAndLeavingTheBallAloneLoses) {
    Play(kBalanceSlot);
    for (int turn = 0; turn < 5; ++turn) {
        PlayTurnCountering();
        EXPECT_LT(std::abs(balance().curRotation), balance().maxBalanceAngle);
        if (turn < 4) AwaitNextTurn();
    }
    EXPECT_EQ(Hearts(), 5);
    EXPECT_EQ(Bolts(), 0);
    Advance(0.6);
    AwaitResult();
    ASSERT_TRUE(WinShown());
    Tap("acceptBtn", 1.0);
    EXPECT_EQ(game().PlayerHeart(), kHearts + 100);

    // Zero means ready, so the game can be picked again straight after it was played.
    cat().game.timeCounts[kBalanceSlot] = 0;
    Play(kBalanceSlot);
    EXPECT_EQ(Hearts(), 0) << "a new game, new marks";
    for (int turn = 0; turn < 5; ++turn) {
        // Waits for the turn to stop instead of for a fixed time, since the untouched ball may
        // pass a fall angle before the time is out.
        ASSERT_TRUE(AdvanceUntil([&] { return !balance().IsOnGame(); }, balance().timeOnGame + 0.5));
        EXPECT_FALSE(balance().minBalanceAngle < balance().curRotation &&
                     balance().curRotation < balance().maxBalanceAngle)
            << "the sway took the untouched ball out of the zone, turn " << turn;
        if (turn < 4) AwaitNextTurn();
    }
    // If the last turn ended in a fall, its bolt comes only once the cat has landed, so this wait
    // precedes the count.
    Advance(1.5);
    EXPECT_EQ(Bolts(), 5);
    EXPECT_EQ(Hearts(), 0);
    AwaitResult();
    EXPECT_TRUE(LoseShown());
    EXPECT_FALSE(WinShown());
}

TEST_F(BalanceGameTest, TheRestartKeyIsOnlyForDevelopers) {
    PlayWithHandStill();
    AwaitTurnEnd();
    ASSERT_FALSE(balance().IsOnGame());
    // Pressed in the pause between two turns, where a restart would show as IsOnGame() turning
    // true.
    scene.harness().GetApp().StepFrame(1.0f / 60, [](engine::Input& input) { input.PressKey('k'); });
    EXPECT_FALSE(balance().IsOnGame()) << "a player's K does nothing";
}

class BalanceDeveloperKeysTest : public BalanceGameTest {
public:
    BalanceDeveloperKeysTest() {
        // The same house, started again with the keys on.
        scene.DeveloperKeys(true);
        scene.Quit();
        scene.Start();
        Advance(0.5);
        // Set after Start(), so that it applies to the cat of the restarted house.
        cat().game = {{6, 7, 8}, {0, 0, 0}};
    }
};

TEST_F(BalanceDeveloperKeysTest, KStartsTheTurnAgainAtAnyTime) {
    PlayWithHandStill();
    AwaitTurnEnd();
    ASSERT_FALSE(balance().IsOnGame());
    // A single frame is too short for the pause and countdown to pass, so a running turn can only
    // come from the key.
    scene.harness().GetApp().StepFrame(1.0f / 60, [](engine::Input& input) { input.PressKey('k'); });
    EXPECT_TRUE(balance().IsOnGame());
}

}  // namespace
