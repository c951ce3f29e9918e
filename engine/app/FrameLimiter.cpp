/*
 * Works out how long a frame should last from the pacing, the scene's cap, the refresh rate and
 * vsync, then sleeps until the next due time. Wait asks Period afresh at each call, while next_
 * carries the schedule between calls. Changing the pacing, target or timing clears next_, so the
 * next capped Wait only sets a new due time.
 */
#include "engine/app/FrameLimiter.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace engine {

FrameLimiter::FrameLimiter()
    : FrameLimiter(Timing{[] { return Clock::now(); }, [](Clock::time_point t) { std::this_thread::sleep_until(t); }}) {}

FrameLimiter::FrameLimiter(Timing timing) : timing_(std::move(timing)) {}

void FrameLimiter::SetTiming(Timing timing) {
    timing_ = std::move(timing);
    Restart();
}

void FrameLimiter::SetPacing(FramePacing pacing) {
    pacing_ = pacing;
    Restart();
}

void FrameLimiter::SetRefreshRate(int hz) { refreshRate_ = std::max(hz, 0); }

void FrameLimiter::SetTargetFrameRate(int framesPerSecond) {
    target_ = std::max(framesPerSecond, 0);
    Restart();
}

int FrameLimiter::PacingRate() const {
    if (pacing_ == FramePacing::Unlimited) return 0;
    const int rate = pacing_ == FramePacing::Saver ? kSaverFrameRate : kNormalFrameRate;
    return target_ > 0 ? std::min(rate, target_) : rate;
}

int FrameLimiter::RefreshesPerFrame() const {
    const int cap = PacingRate();
    if (!vsync_ || refreshRate_ <= 0 || cap <= 0) return 0;
    // Rounds up so the rate stays within the cap: 144 Hz capped at 60 gives (144 + 59) / 60 = 3
    // refreshes, where 2 would run at 72.
    return (refreshRate_ + cap - 1) / cap;
}

int FrameLimiter::FrameRate() const {
    const int cap = PacingRate();
    if (cap <= 0) return 0;
    if (const int refreshes = RefreshesPerFrame()) return refreshRate_ / refreshes;
    return refreshRate_ > 0 ? std::min(cap, refreshRate_) : cap;
}

FrameLimiter::Clock::duration FrameLimiter::Period() const {
    auto seconds = [](double s) { return std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(s)); };
    if (const int refreshes = RefreshesPerFrame()) {
        const Clock::duration period = seconds(static_cast<double>(refreshes) / refreshRate_);
        // With one refresh a frame the display can set the beat; with more, vsync alone would let
        // a frame out too soon, so the sleep covers the full period.
        return refreshes == 1 ? period - kVsyncLead : period;
    }
    const int rate = FrameRate();
    if (rate <= 0) return Clock::duration::zero();
    // A screen that does not say its rate most likely runs at 60.
    return vsync_ && refreshRate_ <= 0 && rate == kNormalFrameRate ? seconds(1.0 / rate) - kVsyncLead
                                                                     : seconds(1.0 / rate);
}

void FrameLimiter::Wait() {
    const Clock::duration period = Period();
    if (period <= Clock::duration::zero()) return;
    const auto now = timing_.now();
    // On the first call, or more than a whole period late, count from now without sleeping.
    if (!next_ || now > *next_ + period) {
        next_ = now + period;
        return;
    }
    // The due time moves on from itself, not from now, so small oversleeps do not add up.
    if (now < *next_) timing_.sleepUntil(*next_);
    *next_ += period;
}

void FrameLimiter::Sleep(Clock::duration duration) { timing_.sleepUntil(timing_.now() + duration); }

}  // namespace engine
