#pragma once

#include <chrono>
#include <functional>
#include <optional>

namespace engine {

// How fast the loop may run. A phone game sips battery: 60 frames a second,
// 30 with the battery saver; no cap at all only for benchmarks.
enum class FramePacing { Normal, Saver, Unlimited };

// Holds the loop to the pacing's frame rate, never above the display's
// refresh rate, by sleeping out what is left of each frame. With vsync a
// frame lasts whole refreshes, so the rate is the refresh rate divided by
// the refreshes a frame takes (60 on a 120 Hz screen, 48 on a 144 Hz one):
// every frame then lasts as long as the one before. A frame that ran late
// starts the schedule again instead of being made up with a burst of short
// frames.
class FrameLimiter {
public:
    using Clock = std::chrono::steady_clock;
    // Where the limiter reads the time and how it sleeps; tests pass their own.
    struct Timing {
        std::function<Clock::time_point()> now;
        std::function<void(Clock::time_point)> sleepUntil;
    };

    static constexpr int kNormalFrameRate = 60;
    static constexpr int kSaverFrameRate = 30;
    // When presenting waits for the display at the limiter's own rate (or the
    // screen does not say its rate and the limiter runs at 60), the limiter
    // wakes this much early each frame, so the display sets the beat and a
    // slightly fast screen never sees a frame miss its refresh.
    static constexpr std::chrono::microseconds kVsyncLead{500};

    FrameLimiter();  // the steady clock and the thread's sleep
    explicit FrameLimiter(Timing timing);
    void SetTiming(Timing timing);

    void SetPacing(FramePacing pacing);
    FramePacing Pacing() const { return pacing_; }
    // The display's refresh rate in Hz; 0 when unknown.
    void SetRefreshRate(int hz);
    // Whether presenting a frame waits for the display's refresh (vsync).
    void SetVsync(bool on) { vsync_ = on; }
    bool Vsync() const { return vsync_; }
    // A scene's own cap; it never raises the pacing's. 0 or less: none.
    void SetTargetFrameRate(int framesPerSecond);
    int TargetFrameRate() const { return target_; }

    // Frames a second the loop is held to (rounded down); 0: no cap.
    int FrameRate() const;

    // Call once a frame, after presenting it.
    void Wait();
    // Sleeps for `duration` (an idle loop with nothing else to wait on).
    void Sleep(Clock::duration duration);
    Clock::time_point Now() const { return timing_.now(); }
    // Forget the schedule (after a pause, or frames run without the cap).
    void Restart() { next_.reset(); }

private:
    int PacingRate() const;  // the pacing's and the scene's cap; 0: none
    // With vsync on a screen that says its rate: refreshes a frame lasts; else 0.
    int RefreshesPerFrame() const;
    Clock::duration Period() const;  // zero: no cap

    Timing timing_;
    FramePacing pacing_ = FramePacing::Normal;
    int refreshRate_ = 0;
    int target_ = 0;
    bool vsync_ = false;
    std::optional<Clock::time_point> next_;
};

}  // namespace engine
