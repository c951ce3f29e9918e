#pragma once

#include <vector>

#include "engine/core/Vec2.h"

namespace engine {

// A collider's outline in its object's local space (offset included), as the
// physics world builds it: a convex polygon, a circle, or an open chain of
// segments.
struct ColliderShape {
    enum class Kind { None, Polygon, Circle, Chain };

    Kind kind = Kind::None;
    std::vector<Vec2> points;  // Polygon: convex, counter-clockwise; Chain: in order
    Vec2 center;               // Circle
    float radius = 0;          // Circle
};

}  // namespace engine
