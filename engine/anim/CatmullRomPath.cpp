/*
 * Measures the curve once in the constructor as a table of running lengths, which At searches to
 * turn a fraction of the length into a segment and a parameter for OnSegment. Sixteen straight
 * chords stand in for each segment, so length and speed are approximations. With fewer than two
 * points the table stays empty, and At returns before reading it.
 */
#include "engine/anim/CatmullRomPath.h"

#include <algorithm>

namespace engine {

namespace {
constexpr int kSamplesPerSegment = 16;
}

CatmullRomPath::CatmullRomPath(std::vector<Vec2> points) : points_(std::move(points)) {
    if (points_.size() < 2) return;
    const size_t segments = points_.size() - 1;
    table_.push_back(0);
    Vec2 last = points_.front();
    for (size_t s = 0; s < segments; ++s) {
        for (int i = 1; i <= kSamplesPerSegment; ++i) {
            const Vec2 p = OnSegment(s, static_cast<float>(i) / kSamplesPerSegment);
            length_ += (p - last).Length();
            table_.push_back(length_);
            last = p;
        }
    }
}

Vec2 CatmullRomPath::OnSegment(size_t s, float t) const {
    const Vec2 p1 = points_[s];
    const Vec2 p2 = points_[s + 1];
    const Vec2 p0 = s > 0 ? points_[s - 1] : p1;
    const Vec2 p3 = s + 2 < points_.size() ? points_[s + 2] : p2;
    const float t2 = t * t, t3 = t2 * t;
    return (p1 * 2 + (p2 - p0) * t + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * t2 + (-p0 + p1 * 3 - p2 * 3 + p3) * t3) * 0.5f;
}

Vec2 CatmullRomPath::At(float fraction) const {
    if (points_.empty()) return {};
    if (points_.size() == 1) return points_.front();
    if (fraction <= 0) return points_.front();
    if (fraction >= 1) return points_.back();
    if (length_ <= 0) return points_.front();
    const float target = fraction * length_;
    const auto it = std::lower_bound(table_.begin(), table_.end(), target);
    const size_t i = std::max<size_t>(1, static_cast<size_t>(it - table_.begin()));
    const float before = table_[i - 1], after = table_[i];
    const float local = after > before ? (target - before) / (after - before) : 0;
    // With three points, i = 21 and local = 0.5 give 20.5 / 16 = 1.28, so segment 1 at t = 0.28.
    // The min below keeps a sample at the very end in the last segment.
    const float sample = (static_cast<float>(i - 1) + local) / kSamplesPerSegment;  // in segments
    const size_t segment = std::min(static_cast<size_t>(sample), points_.size() - 2);
    return OnSegment(segment, sample - static_cast<float>(segment));
}

}  // namespace engine
