/*
 * Collects the durations of single frames and prints them as rows of a table. Timed measures one
 * call, Add stores the result, and Print works out its figures from all samples kept so far.
 * Header and Print share their column widths, so change both formats together.
 */
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

// Frame times in milliseconds, and their percentiles.
class FrameTimes {
public:
    void Add(std::chrono::steady_clock::duration d) {
        ms_.push_back(std::chrono::duration<double, std::milli>(d).count());
    }
    // The q-th quantile (0..1) by the nearest rank.
    double Quantile(double q) const {
        // Sorts a copy, so ms_ keeps the order of recording.
        std::vector<double> sorted = ms_;
        std::sort(sorted.begin(), sorted.end());
        if (sorted.empty()) return 0;
        // Adding just under 1 rounds up: five samples at 0.5 give 2.5, then 3.499999, so rank 3.
        // The clamp lifts rank 0 to the smallest sample.
        const size_t rank = static_cast<size_t>(q * static_cast<double>(sorted.size()) + 0.999999);
        return sorted[std::clamp<size_t>(rank, 1, sorted.size()) - 1];
    }
    double Max() const { return ms_.empty() ? 0 : *std::max_element(ms_.begin(), ms_.end()); }
    size_t Over(double ms) const { return static_cast<size_t>(std::count_if(ms_.begin(), ms_.end(), [&](double v) { return v > ms; })); }
    size_t Count() const { return ms_.size(); }

    void Print(const char* what) const {
        std::printf("%-34s %6zu %8.3f %8.3f %8.3f %6zu\n", what, Count(), Quantile(0.5), Quantile(0.99), Max(), Over(16.7));
    }
    static void Header() {
        std::printf("%-34s %6s %8s %8s %8s %6s\n", "frame (ms)", "frames", "p50", "p99", "max", ">16.7");
    }

private:
    std::vector<double> ms_;
};

// Times `frame` once.
template <class F>
std::chrono::steady_clock::duration Timed(F&& frame) {
    const auto start = std::chrono::steady_clock::now();
    frame();
    return std::chrono::steady_clock::now() - start;
}
