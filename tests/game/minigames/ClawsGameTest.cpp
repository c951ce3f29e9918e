#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "game/minigames/claws/LegCat.h"
#include "game/minigames/claws/MiniGame1Controller.h"
#include "game/minigames/claws/UIMiniGame1Controller.h"
#include "CatGameFixture.h"

namespace {

using engine::Vec2;

Vec2 Unit(Vec2 v) { return v * (1.0f / v.Length()); }

class ClawsGameTest : public testing_support::CatGameFixture {
public:
    static constexpr int kGame = 0;

    catnook::MiniGame1Controller& claws() { return *dynamic_cast<catnook::MiniGame1Controller*>(current()); }
    catnook::UIMiniGame1Controller& marks() { return *claws().ui; }
    std::string ClawName(int k) { return (k < 5 ? "leftClaw" : "rightClaw") + std::to_string(k % 5); }
    catnook::LegCat& Leg(int k) { return *Object(ClawName(k)).GetComponent<catnook::LegCat>(); }

    // A point on the claw, a little way up from its base, and the way along it.
    Vec2 OnClaw(int k) {
        engine::GameObject& claw = Object(ClawName(k));
        return claw.Position() + Up(k) * 0.35f;
    }
    Vec2 Up(int k) { return Unit(Object(ClawName(k)).WorldMatrix().ApplyVector({0, 1})); }
    // The middle of a paw, well away from its claws.
    Vec2 OnPaw(bool right) {
        const engine::GameObject& paw = Object(right ? "pawRight" : "pawLeft");
        return paw.Position() + Vec2{0, 1.5f};
    }
    // A short swipe that starts on the claw and crosses it.
    void CutClaw(int k) {
        const Vec2 on = OnClaw(k);
        const Vec2 across = Unit(Object(ClawName(k)).WorldMatrix().ApplyVector({1, 0}));
        Drag(on, on + across * 0.1f);
    }
    void Pinch(bool right) { Drag(OnPaw(right), OnPaw(right) + Vec2{0.3f, 0}); }
};

// A round: claws cut, then misses, then claws again, and how it ends.
struct Round {
    const char* name;
    int cutsFirst;
    int misses;
    int cutsAfter;
    bool wins;
};

void PrintTo(const Round& r, std::ostream* os) { *os << r.name; }

class ClawsRoundTest : public ClawsGameTest, public ::testing::WithParamInterface<Round> {};

TEST_P(ClawsRoundTest, TenClawsWinAndFiveMissesLoseWhateverCameBefore) {
    const Round& r = GetParam();
    Play(kGame);
    int claw = 0;
    for (int i = 0; i < r.cutsFirst; ++i) CutClaw(claw++);
    for (int i = 0; i < r.misses; ++i) Pinch(i % 2 == 1);
    for (int i = 0; i < r.cutsAfter; ++i) CutClaw(claw++);
    EXPECT_EQ(marks().leftHearts.count + marks().rightHearts.count, r.cutsFirst + r.cutsAfter);
    EXPECT_EQ(marks().bolts.count, r.misses);
    EXPECT_FALSE(claws().IsOnGame()) << "the game is over";
    AwaitResult();
    EXPECT_EQ(WinShown(), r.wins);
    EXPECT_EQ(LoseShown(), !r.wins);
    if (r.wins) {
        Tap("acceptBtn", 1.0);
        EXPECT_EQ(game().PlayerHeart(), kHearts + 100);
        EXPECT_TRUE(InTheHouse());
    }
}

INSTANTIATE_TEST_SUITE_P(Rounds, ClawsRoundTest,
                         ::testing::Values(Round{"TenCleanCuts", 10, 0, 0, true},
                                           Round{"TheTenthClawWinsAfterFourMisses", 6, 4, 4, true},
                                           Round{"TheFifthMissLosesWithNineClawsCut", 9, 5, 0, false},
                                           Round{"FiveMissesAtOnce", 0, 5, 0, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ClawsGameTest, EachPawsClawsFillThatPawsRowOfHearts) {
    Play(kGame);
    CutClaw(0);
    CutClaw(6);
    CutClaw(7);
    EXPECT_EQ(marks().leftHearts.count, 1);
    EXPECT_EQ(marks().rightHearts.count, 2);
    EXPECT_FALSE(Leg(0).IsOnPaw());
    EXPECT_TRUE(Leg(1).IsOnPaw());
}

TEST_F(ClawsGameTest, ASwipeCountsOnceAndLiftingTheFingerAllowsTheNext) {
    Play(kGame);
    // Down from above the claw, through it and into the paw: the claw only.
    const Vec2 above = OnClaw(1) + Up(1) * 0.8f;
    Drag(above, OnPaw(false), 0.3);
    EXPECT_FALSE(Leg(1).IsOnPaw());
    EXPECT_EQ(marks().leftHearts.count, 1);
    EXPECT_EQ(marks().bolts.count, 0) << "the paw after the claw is not a miss";
    // One swipe across two claws cuts the first one met.
    Drag(OnClaw(2) - Vec2{0.05f, 0}, OnClaw(3) + Vec2{0.05f, 0}, 0.3);
    EXPECT_FALSE(Leg(2).IsOnPaw());
    EXPECT_TRUE(Leg(3).IsOnPaw());
    // The same way again, the finger lifted in between: the next claw.
    Drag(OnClaw(2) - Vec2{0.05f, 0}, OnClaw(3) + Vec2{0.05f, 0}, 0.3);
    EXPECT_FALSE(Leg(3).IsOnPaw());
    EXPECT_EQ(marks().leftHearts.count, 3);
}

TEST_F(ClawsGameTest, AFastSwipeCannotJumpOverAClaw) {
    Play(kGame);
    // One frame from above the claw to the middle of the paw: the finger is
    // never seen on the claw, yet it went through it before the paw.
    Drag(OnClaw(1) + Up(1) * 1.0f, OnPaw(false), 1.0 / 60);
    EXPECT_FALSE(Leg(1).IsOnPaw());
    EXPECT_EQ(marks().leftHearts.count, 1);
    EXPECT_EQ(marks().bolts.count, 0);
}

TEST_F(ClawsGameTest, ACutClawFliesTheWayOfTheSwipeAndIsGoneTwoSecondsLater) {
    Play(kGame);
    const Vec2 start = OnClaw(1);
    // Swiped down and to the left, from above the claws.
    Drag(start + Up(1) * 0.8f + Vec2{0.1f, 0}, start - Vec2{0.15f, 0});
    catnook::LegCat& leg = Leg(1);
    ASSERT_FALSE(leg.IsOnPaw());
    EXPECT_EQ(leg.r2->Type(), engine::BodyType::Dynamic);
    EXPECT_LT(leg.r2->Velocity().x, 0) << "flung the way of the swipe";
    EXPECT_GT(leg.r2->Velocity().y, 0) << "and up";
    EXPECT_NE(leg.r2->AngularVelocity(), 0) << "spinning";
    Advance(0.4);
    EXPECT_GT(leg.Object().Position().y, start.y) << "it flew up before it falls";
    EXPECT_TRUE(leg.Object().ActiveSelf());
    Advance(1.7);
    EXPECT_FALSE(leg.Object().ActiveSelf());
    // A swipe where it was finds nothing there any more.
    Drag(start, start + Vec2{0.1f, 0});
    EXPECT_EQ(marks().leftHearts.count, 1);
    EXPECT_EQ(marks().bolts.count, 0);
}

TEST_F(ClawsGameTest, ARetryPutsEveryClawBackAndEmptiesTheMarks) {
    Play(kGame);
    for (int i = 0; i < 5; ++i) Pinch(false);
    AwaitResult();
    ASSERT_TRUE(LoseShown());
    Tap("retryBtn", 0.2);
    if (Shown("adCloseBtn")) Tap("adCloseBtn", 0.2);
    Advance(1.2);
    for (int k = 0; k < 10; ++k) EXPECT_TRUE(Leg(k).IsOnPaw()) << k;
    EXPECT_EQ(marks().bolts.count, 0);
    Advance(3.1);
    ASSERT_TRUE(claws().IsOnGame());
    CutClaw(0);
    EXPECT_EQ(marks().leftHearts.count, 1);
}

TEST_F(ClawsGameTest, NothingIsCutBeforeTheCountdownEnds) {
    OpenChoice();
    Pick(kGame);
    if (HelpShown()) Tap("tutCloseBtn", 0.3);
    CutClaw(0);
    EXPECT_TRUE(Leg(0).IsOnPaw());
    EXPECT_EQ(marks().leftHearts.count, 0);
}

}  // namespace
