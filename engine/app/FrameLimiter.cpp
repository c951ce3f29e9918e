#include "engine/app/FrameLimiter.h"

#include <thread>

namespace engine {

void FrameLimiter::SetTargetFrameRate(int framesPerSecond) {
    fps_ = framesPerSecond > 0 ? framesPerSecond : 0;
    Restart();
}

void FrameLimiter::Wait() {
    if (fps_ <= 0) return;
    const auto period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps_));
    const auto now = Clock::now();
    if (next_ == Clock::time_point{} || now > next_ + period) {
        next_ = now + period;
        return;
    }
    std::this_thread::sleep_until(next_);
    next_ += period;
}

}  // namespace engine
