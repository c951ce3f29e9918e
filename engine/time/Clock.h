#pragma once

#include <chrono>
#include <ctime>

namespace engine {

// The one source of "now" (local wall-clock time). Runs with the system clock
// unless a test or script sets it; once set it moves only by Advance.
class Clock {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    static Clock& Instance() {
        static Clock clock;
        return clock;
    }

    TimePoint Now() const { return fixed_ ? now_ : std::chrono::system_clock::now() + offset_; }

    // Whether "now" was set (and so moves only by Advance).
    bool Pinned() const { return fixed_; }

    // Pin "now" to a given moment.
    void Set(TimePoint t) { fixed_ = true; now_ = t; }
    // Move "now" forward (pinning it first if it was running free).
    void Advance(std::chrono::duration<double> d) {
        if (!fixed_) Set(Now());
        now_ += std::chrono::duration_cast<std::chrono::system_clock::duration>(d);
    }
    // Back to the system clock.
    void Reset() { fixed_ = false; offset_ = {}; }

    // "now" broken down in local time.
    std::tm LocalNow() const {
        const std::time_t t = std::chrono::system_clock::to_time_t(Now());
        std::tm out{};
        localtime_r(&t, &out);
        return out;
    }

private:
    bool fixed_ = false;
    TimePoint now_{};
    std::chrono::system_clock::duration offset_{};
};

}  // namespace engine
