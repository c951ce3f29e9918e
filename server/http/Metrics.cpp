/*
 * Keeps request totals per route in memory and prints them as Prometheus text. Record and Render
 * hold the same mutex, so a rendering sees a request in its count, sum and buckets together or not
 * at all.
 */
#include "server/http/Metrics.h"

#include <sstream>

namespace catnook::server {

void Metrics::Record(const std::string& route, int status, std::chrono::nanoseconds latency) {
    const double seconds = std::chrono::duration<double>(latency).count();
    std::lock_guard lock(mutex_);
    Route& r = routes_[route];
    ++r.byStatus[status];
    ++r.count;
    r.secondsSum += seconds;
    // Buckets are cumulative, as the format requires: 0.03 s raises the 0.05 bucket and each
    // larger one. A request of 2 s raises none and is caught by count alone, which Render prints
    // as the +Inf bucket.
    for (std::size_t i = 0; i < kBucketSeconds.size(); ++i) {
        if (seconds <= kBucketSeconds[i]) ++r.buckets[i];
    }
}

std::string Metrics::Render() const {
    std::ostringstream out;
    std::lock_guard lock(mutex_);
    out << "# TYPE catnook_requests_total counter\n";
    for (const auto& [name, r] : routes_) {
        for (const auto& [status, n] : r.byStatus) {
            out << "catnook_requests_total{route=\"" << name << "\",status=\"" << status << "\"} " << n
                << "\n";
        }
    }
    out << "# TYPE catnook_request_seconds histogram\n";
    for (const auto& [name, r] : routes_) {
        for (std::size_t i = 0; i < kBucketSeconds.size(); ++i) {
            out << "catnook_request_seconds_bucket{route=\"" << name << "\",le=\"" << kBucketSeconds[i]
                << "\"} " << r.buckets[i] << "\n";
        }
        out << "catnook_request_seconds_bucket{route=\"" << name << "\",le=\"+Inf\"} " << r.count
            << "\n";
        out << "catnook_request_seconds_sum{route=\"" << name << "\"} " << r.secondsSum << "\n";
        out << "catnook_request_seconds_count{route=\"" << name << "\"} " << r.count << "\n";
    }
    return out.str();
}

}  // namespace catnook::server
