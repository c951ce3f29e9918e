#include <gtest/gtest.h>

#include "server/auth/RateLimiter.h"

namespace catnook::server {
namespace {

using std::chrono::seconds;

TEST(RateLimiterTest, AllowsTheBudgetThenSaysHowLongToWait) {
    RateLimiter limiter(6);  // one attempt back every 10 s
    const TimePoint t0{};
    for (int i = 0; i < 6; ++i) EXPECT_FALSE(limiter.Acquire("a", t0)) << i;
    const auto wait = limiter.Acquire("a", t0);
    ASSERT_TRUE(wait);
    EXPECT_EQ(*wait, seconds(10));

    // Another key has its own budget.
    EXPECT_FALSE(limiter.Acquire("b", t0));

    // Part of the wait gone: the rest is what is asked for.
    EXPECT_EQ(limiter.Acquire("a", t0 + seconds(4)), seconds(6));
    EXPECT_FALSE(limiter.Acquire("a", t0 + seconds(10)));
    EXPECT_TRUE(limiter.Acquire("a", t0 + seconds(10)));
    // A long pause refills to the budget, never beyond it.
    for (int i = 0; i < 6; ++i) EXPECT_FALSE(limiter.Acquire("a", t0 + seconds(3600))) << i;
    EXPECT_TRUE(limiter.Acquire("a", t0 + seconds(3600)));
}

TEST(RateLimiterTest, LookingTakesNothing) {
    RateLimiter limiter(6);
    const TimePoint t0{};
    EXPECT_FALSE(limiter.WaitFor("a", t0));
    EXPECT_TRUE(limiter.Untouched("a", t0));
    EXPECT_FALSE(limiter.Acquire("a", t0));
    EXPECT_FALSE(limiter.Untouched("a", t0));
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(limiter.WaitFor("a", t0));
    for (int i = 0; i < 5; ++i) limiter.Acquire("a", t0);
    EXPECT_EQ(limiter.WaitFor("a", t0), seconds(10));
    EXPECT_EQ(limiter.WaitFor("a", t0 + seconds(4)), seconds(6));
    // Whole again only when every attempt taken has come back.
    EXPECT_FALSE(limiter.Untouched("a", t0 + seconds(59)));
    EXPECT_TRUE(limiter.Untouched("a", t0 + seconds(60)));
}

TEST(RateLimiterTest, ForgettingIdleKeysKeepsTheirBudget) {
    RateLimiter limiter(2);
    const TimePoint t0{};
    EXPECT_FALSE(limiter.Acquire("busy", t0));
    EXPECT_FALSE(limiter.Acquire("busy", t0));
    // Enough distinct keys to sweep the table several times.
    for (int i = 0; i < 10000; ++i) limiter.Acquire("k" + std::to_string(i), t0);
    // The exhausted key was not forgotten (which would hand it a fresh budget).
    EXPECT_TRUE(limiter.Acquire("busy", t0));
}

}  // namespace
}  // namespace catnook::server
