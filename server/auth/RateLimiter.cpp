/*
 * Works out a bucket's level on demand from the time since its last update, so no timer runs.
 * Acquire creates buckets and writes levels back, while WaitFor and Untouched just read them. All
 * three lock the mutex, and ForgetFullBuckets relies on Acquire holding it.
 */
#include "server/auth/RateLimiter.h"

#include <algorithm>
#include <cmath>

namespace catnook::server {
namespace {

constexpr std::size_t kSweepEvery = 4096;

}  // namespace

RateLimiter::RateLimiter(int perMinute) : capacity_(perMinute), perSecond_(perMinute / 60.0) {}

double RateLimiter::TokensAt(const Bucket& b, TimePoint now) const {
    // A now before the last update counts as no time passed, so it cannot take tokens away.
    const double elapsed = std::max(0.0, std::chrono::duration<double>(now - b.updated).count());
    return std::min(capacity_, b.tokens + elapsed * perSecond_);
}

std::chrono::seconds RateLimiter::Wait(double tokens) const {
    // At 30 a minute perSecond_ is 0.5, so 0.25 tokens give 0.75 / 0.5 = 1.5, rounded up to 2
    // seconds; rounded down, the caller would come back too early.
    const double wait = (1.0 - tokens) / perSecond_;
    return std::chrono::seconds(std::max<long long>(1, static_cast<long long>(std::ceil(wait))));
}

std::optional<std::chrono::seconds> RateLimiter::Acquire(const std::string& key, TimePoint now) {
    std::lock_guard lock(mutex_);
    // Sweeps before the lookup, so the bucket used below cannot be erased.
    if (++acquiresSinceSweep_ >= kSweepEvery) ForgetFullBuckets(now);

    auto [it, inserted] = buckets_.try_emplace(key, Bucket{capacity_, now});
    Bucket& b = it->second;
    b.tokens = TokensAt(b, now);
    b.updated = now;
    if (b.tokens >= 1.0) {
        b.tokens -= 1.0;
        return std::nullopt;
    }
    return Wait(b.tokens);
}

std::optional<std::chrono::seconds> RateLimiter::WaitFor(const std::string& key, TimePoint now) {
    std::lock_guard lock(mutex_);
    auto it = buckets_.find(key);
    if (it == buckets_.end()) return std::nullopt;
    const double tokens = TokensAt(it->second, now);
    if (tokens >= 1.0) return std::nullopt;
    return Wait(tokens);
}

bool RateLimiter::Untouched(const std::string& key, TimePoint now) {
    std::lock_guard lock(mutex_);
    auto it = buckets_.find(key);
    return it == buckets_.end() || TokensAt(it->second, now) >= capacity_;
}

void RateLimiter::ForgetFullBuckets(TimePoint now) {
    acquiresSinceSweep_ = 0;
    // A full bucket and a missing one get the same answers, so dropping it changes no result.
    std::erase_if(buckets_, [&](const auto& entry) { return TokensAt(entry.second, now) >= capacity_; });
}

}  // namespace catnook::server
