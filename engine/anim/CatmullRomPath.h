#pragma once

#include <vector>

#include "engine/core/Vec2.h"

namespace engine {

// A smooth curve through every given point (uniform Catmull-Rom; the end
// points are repeated as their own neighbours), walked at even speed: At(f)
// is the point a fraction f of the curve's length along it.
class CatmullRomPath {
public:
    explicit CatmullRomPath(std::vector<Vec2> points);

    Vec2 At(float fraction) const;
    float Length() const { return length_; }

private:
    Vec2 OnSegment(size_t segment, float t) const;

    std::vector<Vec2> points_;
    // Arc length at evenly spaced curve parameters, for even speed.
    std::vector<float> table_;
    float length_ = 0;
};

}  // namespace engine
