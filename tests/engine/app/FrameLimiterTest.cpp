#include "engine/app/FrameLimiter.h"

#include <gtest/gtest.h>

#include <cmath>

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
        bool vsync;
        int target;
        int frameRate;
    };
    const Case cases[] = {
        {FramePacing::Normal, 0, false, 0, 60},     {FramePacing::Saver, 0, false, 0, 30},
        {FramePacing::Unlimited, 0, false, 0, 0},   {FramePacing::Normal, 144, false, 0, 60},
        {FramePacing::Normal, 50, false, 0, 50},    {FramePacing::Saver, 24, false, 0, 24},
        {FramePacing::Unlimited, 60, true, 0, 0},   {FramePacing::Normal, 0, false, 300, 60},
        {FramePacing::Normal, 0, false, 20, 20},    {FramePacing::Unlimited, 0, false, 300, 0},
        // With vsync, whole refreshes a frame.
        {FramePacing::Normal, 60, true, 0, 60},     {FramePacing::Normal, 120, true, 0, 60},
        {FramePacing::Normal, 144, true, 0, 48},    {FramePacing::Normal, 90, true, 0, 45},
        {FramePacing::Normal, 50, true, 0, 50},     {FramePacing::Saver, 60, true, 0, 30},
        {FramePacing::Saver, 90, true, 0, 30},      {FramePacing::Saver, 144, true, 0, 28},
        {FramePacing::Normal, 0, true, 0, 60},
    };
    for (const Case& c : cases) {
        FrameLimiter limiter;
        limiter.SetPacing(c.pacing);
        limiter.SetRefreshRate(c.refreshRate);
        limiter.SetVsync(c.vsync);
        limiter.SetTargetFrameRate(c.target);
        EXPECT_EQ(limiter.FrameRate(), c.frameRate) << "pacing " << static_cast<int>(c.pacing) << ", "
                                                    << c.refreshRate << " Hz, vsync " << c.vsync << ", target " << c.target;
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

// On a screen faster than the cap, a frame of the cap's length would last
// two refreshes one time and three the next: a steady judder.
TEST(FrameLimiter, OnAFastScreenWithVsyncEveryFrameLastsTheSameRefreshes) {
    FakeFrameTiming time;
    FrameLimiter limiter(time.Timing());
    limiter.SetRefreshRate(144);
    limiter.SetVsync(true);
    const auto refresh = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / 144));
    const Clock::time_point firstRefresh = time.now;
    Clock::time_point last{};
    std::vector<long> refreshesPerFrame;
    for (int i = 0; i < 600; ++i) {
        time.now += 5ms;  // step and draw
        time.now = firstRefresh + ((time.now - firstRefresh) / refresh + 1) * refresh;  // present
        if (i > 1) refreshesPerFrame.push_back(std::lround((time.now - last) / std::chrono::duration<double>(refresh)));
        last = time.now;
        limiter.Wait();
    }
    // From the second frame on: the first only starts the schedule.
    EXPECT_EQ(refreshesPerFrame, std::vector<long>(598, 3));
}

}  // namespace
}  // namespace engine
