#pragma once

#include <cstdint>

namespace engine {

// Frame time of one world. The frame step advances it once per frame with the
// real (unscaled) frame length; game time runs at timeScale times that speed.
class Time {
public:
    // Scaled length of the current frame in seconds (0 while timeScale is 0).
    float DeltaTime() const { return deltaTime_; }
    // Real length of the current frame in seconds.
    float UnscaledDeltaTime() const { return unscaledDeltaTime_; }
    // Scaled seconds since the world started.
    double Seconds() const { return seconds_; }
    // Real seconds since the world started.
    double UnscaledSeconds() const { return unscaledSeconds_; }
    // Frames stepped so far; the first frame is 1.
    int64_t FrameCount() const { return frameCount_; }

    float TimeScale() const { return timeScale_; }
    // Negative or non-finite scales are refused (kept at the previous value).
    void SetTimeScale(float scale);

    // Start a new frame of `unscaledDt` seconds (negative or non-finite counts as 0).
    void Advance(float unscaledDt);

private:
    float deltaTime_ = 0;
    float unscaledDeltaTime_ = 0;
    double seconds_ = 0;
    double unscaledSeconds_ = 0;
    int64_t frameCount_ = 0;
    float timeScale_ = 1;
};

}  // namespace engine
