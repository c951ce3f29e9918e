/*
 * Samples the sway of a turn over time to check its side, its bounds and its period; the first
 * case needs a fixed seed, the others hold for a turn to either side.
 */
#include "game/minigames/TiltSway.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"

namespace catnook {
namespace {

// Within a turn the sway keeps to its side, between the lean less and more
// the swell; over turns both sides come up.
TEST(TiltSwayTest, EachTurnLeansOneWayAllTurnAndTurnsLeanBothWays) {
    // With a fixed seed the forty turns come out alike on each run, so seeing both sides is not
    // left to luck.
    engine::Random::Instance().Seed(5);
    TiltSway sway;
    bool right = false, left = false;
    for (int turn = 0; turn < 40; ++turn) {
        sway.NewTurn();
        const float side = sway.At(0) > 0 ? 1.0f : -1.0f;
        (side > 0 ? right : left) = true;
        for (float t = 0; t <= 10; t += 0.05f) {
            // Times the side, a lean to the left turns positive too, so one pair of bounds serves
            // both.
            const float held = sway.At(t) * side;
            ASSERT_GE(held, sway.lean - sway.wobble - 1e-5f) << "turn " << turn << " at " << t;
            ASSERT_LE(held, sway.lean + sway.wobble + 1e-5f) << "turn " << turn << " at " << t;
        }
    }
    EXPECT_TRUE(right);
    EXPECT_TRUE(left);
}

TEST(TiltSwayTest, TheSwellComesAndGoesWithItsPeriod) {
    TiltSway sway;
    sway.NewTurn();
    float low = std::abs(sway.At(0)), high = low;
    // Steps of 0.01 pass near the extremes, not exactly through them, hence the wider tolerance
    // below.
    for (float t = 0; t < sway.period; t += 0.01f) {
        low = std::min(low, std::abs(sway.At(t)));
        high = std::max(high, std::abs(sway.At(t)));
    }
    EXPECT_NEAR(low, sway.lean - sway.wobble, 1e-3f);
    EXPECT_NEAR(high, sway.lean + sway.wobble, 1e-3f);
    EXPECT_NEAR(sway.At(1.3f), sway.At(1.3f + sway.period), 1e-4f);
}

TEST(TiltSwayTest, AStillHandAddsNothing) {
    TiltSway sway;
    sway.lean = sway.wobble = 0;
    sway.NewTurn();
    for (const float t : {0.0f, 0.7f, 9.9f}) EXPECT_EQ(sway.At(t), 0);
}

}  // namespace
}  // namespace catnook
