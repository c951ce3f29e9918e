#pragma once

#include <vector>

#include "engine/app/FrameLimiter.h"

namespace engine::testing_support {

// Time that moves only when told to or slept through; every sleep is kept.
struct FakeFrameTiming {
    using Clock = FrameLimiter::Clock;

    Clock::time_point now{std::chrono::seconds(1000)};
    std::vector<Clock::duration> sleeps;

    FrameLimiter::Timing Timing() {
        return {[this] { return now; },
                [this](Clock::time_point until) {
                    sleeps.push_back(until - now);
                    if (until > now) now = until;
                }};
    }
};

}  // namespace engine::testing_support
