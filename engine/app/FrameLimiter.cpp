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

int FrameLimiter::FrameRate() const {
    if (pacing_ == FramePacing::Unlimited) return 0;
    int rate = pacing_ == FramePacing::Saver ? kSaverFrameRate : kNormalFrameRate;
    if (refreshRate_ > 0) rate = std::min(rate, refreshRate_);
    if (target_ > 0) rate = std::min(rate, target_);
    return rate;
}

void FrameLimiter::Wait() {
    const int rate = FrameRate();
    if (rate <= 0) return;
    auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / rate));
    // A screen that does not say its rate most likely runs at 60.
    const int screenRate = refreshRate_ > 0 ? refreshRate_ : kNormalFrameRate;
    if (vsync_ && rate == screenRate) period -= kVsyncLead;
    const auto now = timing_.now();
    if (!next_ || now > *next_ + period) {
        next_ = now + period;
        return;
    }
    if (now < *next_) timing_.sleepUntil(*next_);
    *next_ += period;
}

void FrameLimiter::Sleep(Clock::duration duration) { timing_.sleepUntil(timing_.now() + duration); }

}  // namespace engine
