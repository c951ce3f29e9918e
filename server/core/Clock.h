#pragma once

#include <chrono>
#include <cstdint>
#include <functional>

namespace catnook::server {

using TimePoint = std::chrono::system_clock::time_point;

// Where the server reads "now". Tests pass their own to age tokens and
// refill rate limits without sleeping.
using Clock = std::function<TimePoint()>;

inline Clock SystemClock() {
    return [] { return std::chrono::system_clock::now(); };
}

inline std::int64_t ToUnixMillis(TimePoint t) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(t.time_since_epoch()).count();
}

}  // namespace catnook::server
