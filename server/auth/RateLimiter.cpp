#include "server/auth/RateLimiter.h"

#include <algorithm>
#include <cmath>

namespace catnook::server {
namespace {

constexpr std::size_t kSweepEvery = 4096;

}  // namespace

RateLimiter::RateLimiter(int perMinute) : capacity_(perMinute), perSecond_(perMinute / 60.0) {}

std::optional<std::chrono::seconds> RateLimiter::Acquire(const std::string& key, TimePoint now) {
    std::lock_guard lock(mutex_);
    if (++acquiresSinceSweep_ >= kSweepEvery) ForgetFullBuckets(now);

    auto [it, inserted] = buckets_.try_emplace(key, Bucket{capacity_, now});
    Bucket& b = it->second;
    const double elapsed = std::max(0.0, std::chrono::duration<double>(now - b.updated).count());
    b.tokens = std::min(capacity_, b.tokens + elapsed * perSecond_);
    b.updated = now;
    if (b.tokens >= 1.0) {
        b.tokens -= 1.0;
        return std::nullopt;
    }
    const double wait = (1.0 - b.tokens) / perSecond_;
    return std::chrono::seconds(std::max<long long>(1, static_cast<long long>(std::ceil(wait))));
}

void RateLimiter::ForgetFullBuckets(TimePoint now) {
    acquiresSinceSweep_ = 0;
    std::erase_if(buckets_, [&](const auto& entry) {
        const double elapsed = std::chrono::duration<double>(now - entry.second.updated).count();
        return entry.second.tokens + elapsed * perSecond_ >= capacity_;
    });
}

}  // namespace catnook::server
