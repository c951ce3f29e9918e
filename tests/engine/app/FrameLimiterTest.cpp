#include "engine/app/FrameLimiter.h"

#include <gtest/gtest.h>

#include "FakeFrameTiming.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using Clock = FrameLimiter::Clock;
using testing_support::FakeFrameTiming;

Clock::duration Period(int framesPerSecond) {
    return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / framesPerSecond));
}

TEST(FrameLimiter, ThePacingSetsTheCapAndTheDisplayBoundsIt) {
    struct Case {
        FramePacing pacing;
        int refreshRate;
        int target;
        int frameRate;
    };
    const Case cases[] = {
        {FramePacing::Normal, 0, 0, 60},       {FramePacing::Saver, 0, 0, 30},
        {FramePacing::Unlimited, 0, 0, 0},     {FramePacing::Normal, 144, 0, 60},
        {FramePacing::Normal, 50, 0, 50},      {FramePacing::Saver, 24, 0, 24},
        {FramePacing::Unlimited, 60, 0, 0},    {FramePacing::Normal, 0, 300, 60},
        {FramePacing::Normal, 0, 20, 20},      {FramePacing::Unlimited, 0, 300, 0},
    };
    for (const Case& c : cases) {
        FrameLimiter limiter;
        limiter.SetPacing(c.pacing);
        limiter.SetRefreshRate(c.refreshRate);
        limiter.SetTargetFrameRate(c.target);
        EXPECT_EQ(limiter.FrameRate(), c.frameRate)
            << "pacing " << static_cast<int>(c.pacing) << ", " << c.refreshRate << " Hz, target " << c.target;
    }
}

TEST(FrameLimiter, SleepsOutEachFrameAndStartsAgainAfterALateOneWithoutABurst) {
    FakeFrameTiming time;
    FrameLimiter limiter(time.Timing());
    std::vector<Clock::time_point> ends;
    auto frame = [&](Clock::duration work) {
        time.now += work;
        limiter.Wait();
        ends.push_back(time.now);
    };
    for (int i = 0; i < 61; ++i) frame(4ms);
    // The first frame only starts the schedule; sixty more take a second.
    EXPECT_NEAR(std::chrono::duration<double>(ends.back() - ends.front()).count(), 1.0, 1e-6);
    for (size_t i = 1; i < ends.size(); ++i) EXPECT_EQ(ends[i] - ends[i - 1], Period(60));

    frame(100ms);  // a stall
    ends.clear();
    for (int i = 0; i < 5; ++i) frame(4ms);
    // Nothing made up after the stall: full frames again at once.
    for (size_t i = 1; i < ends.size(); ++i) EXPECT_EQ(ends[i] - ends[i - 1], Period(60));

    limiter.SetPacing(FramePacing::Saver);
    ends.clear();
    for (int i = 0; i < 4; ++i) frame(4ms);
    for (size_t i = 1; i < ends.size(); ++i) EXPECT_EQ(ends[i] - ends[i - 1], Period(30));
}

TEST(FrameLimiter, UnlimitedNeverSleeps) {
    FakeFrameTiming time;
    FrameLimiter limiter(time.Timing());
    limiter.SetPacing(FramePacing::Unlimited);
    limiter.SetRefreshRate(60);
    limiter.SetVsync(true);
    for (int i = 0; i < 100; ++i) {
        time.now += 1ms;
        limiter.Wait();
    }
    EXPECT_TRUE(time.sleeps.empty());
}

// A screen a little faster than the 60 Hz it reports, with presenting that
// waits for its refresh: the limiter must not fall out of step with it and
// let a frame miss a refresh (a visible stutter every few seconds).
TEST(FrameLimiter, WithVsyncAtItsOwnRateTheDisplaySetsTheBeatAndNoRefreshIsMissed) {
    for (const int reported : {60, 0}) {  // 0: a screen that does not say (Xvfb)
        SCOPED_TRACE(reported);
        FakeFrameTiming time;
        FrameLimiter limiter(time.Timing());
        limiter.SetRefreshRate(reported);
        limiter.SetVsync(true);
        const auto refresh = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / 60.06));
        const Clock::time_point firstRefresh = time.now;
        auto present = [&] {
            const auto since = time.now - firstRefresh;
            time.now = firstRefresh + (since / refresh + 1) * refresh;
        };
        Clock::time_point last{};
        int missed = 0;
        for (int i = 0; i < 3000; ++i) {  // 50 s of frames
            time.now += 12ms;  // step and draw
            present();
            if (i > 0 && time.now - last > refresh) ++missed;
            last = time.now;
            limiter.Wait();
        }
        EXPECT_EQ(missed, 0);
    }
}

}  // namespace
}  // namespace engine
