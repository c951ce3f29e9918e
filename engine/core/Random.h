#pragma once

#include <chrono>
#include <cstdint>
#include <random>

namespace engine {

// The one random generator of the process. Seeded from the clock unless a
// test or the --seed flag gives a seed.
class Random {
public:
    static Random& Instance() {
        static Random random;
        return random;
    }

    void Seed(uint64_t seed) { engine_.seed(seed); }

    // Integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive) {
        if (maxExclusive <= minInclusive) return minInclusive;
        return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(engine_);
    }
    // Float in [minInclusive, maxInclusive].
    float Range(float minInclusive, float maxInclusive) {
        if (maxInclusive <= minInclusive) return minInclusive;
        return std::uniform_real_distribution<float>(minInclusive, maxInclusive)(engine_);
    }
    float Value() { return Range(0.0f, 1.0f); }

    std::mt19937_64& Engine() { return engine_; }

private:
    Random() : engine_(static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count())) {}
    std::mt19937_64 engine_;
};

}  // namespace engine
