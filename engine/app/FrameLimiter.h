#pragma once

#include <chrono>

namespace engine {

// Holds the loop to a target frame rate by sleeping out what is left of each
// frame. A frame that ran late starts the schedule again instead of being
// made up with a burst of short frames.
class FrameLimiter {
public:
    using Clock = std::chrono::steady_clock;

    void SetTargetFrameRate(int framesPerSecond);  // 0 or less: no cap
    int TargetFrameRate() const { return fps_; }

    // Call once a frame, after presenting it.
    void Wait();
    // Forget the schedule (after a pause, or frames run without the cap).
    void Restart() { next_ = {}; }

private:
    int fps_ = 0;
    Clock::time_point next_{};
};

}  // namespace engine
