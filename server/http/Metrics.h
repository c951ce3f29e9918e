#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>

namespace catnook::server {

// Request counts by route and status, and a latency histogram by route,
// rendered in the Prometheus text format.
class Metrics {
public:
    void Record(const std::string& route, int status, std::chrono::nanoseconds latency);
    std::string Render() const;

private:
    static constexpr std::array<double, 10> kBucketSeconds = {0.001, 0.002, 0.005, 0.01, 0.025,
                                                              0.05,  0.1,   0.25,  0.5,  1.0};
    struct Route {
        std::map<int, std::uint64_t> byStatus;
        std::array<std::uint64_t, kBucketSeconds.size()> buckets{};
        std::uint64_t count = 0;
        double secondsSum = 0;
    };

    mutable std::mutex mutex_;
    std::map<std::string, Route> routes_;
};

}  // namespace catnook::server
