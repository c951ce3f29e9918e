#pragma once

#include <chrono>
#include <cstddef>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>

#include "server/core/Clock.h"

namespace catnook::server {

// A token bucket per key: `perMinute` attempts, refilled evenly over a
// minute. Thread-safe. Full buckets are forgotten from time to time so a
// flood of distinct keys cannot grow memory without end.
class RateLimiter {
public:
    explicit RateLimiter(int perMinute);

    // Takes one attempt for `key`; when none is left, how long to wait.
    std::optional<std::chrono::seconds> Acquire(const std::string& key, TimePoint now);
    // The same answer without taking anything.
    std::optional<std::chrono::seconds> WaitFor(const std::string& key, TimePoint now);
    // True when `key` has taken nothing that has not been refilled since.
    bool Untouched(const std::string& key, TimePoint now);

private:
    struct Bucket {
        double tokens;
        TimePoint updated;
    };

    double TokensAt(const Bucket& b, TimePoint now) const;
    std::chrono::seconds Wait(double tokens) const;
    void ForgetFullBuckets(TimePoint now);

    double capacity_;
    double perSecond_;
    std::mutex mutex_;
    std::unordered_map<std::string, Bucket> buckets_;
    std::size_t acquiresSinceSweep_ = 0;
};

}  // namespace catnook::server
