/*
 * Reduces the given points to their convex hull and tests taps against its edges; a refused hull
 * leaves corners and version untouched.
 */
#include "engine/scene/PolygonCollider.h"

#include "engine/core/ConvexHull.h"

namespace engine {

bool PolygonCollider::SetPoints(std::vector<Vec2> points) {
    std::vector<Vec2> hull = ConvexHull(std::move(points));
    if (hull.size() > kMaxCorners) return false;
    corners_ = std::move(hull);
    ShapeChanged();
    return true;
}

ColliderShape PolygonCollider::LocalShape() const {
    if (corners_.size() < 3) return {};
    ColliderShape shape;
    shape.kind = ColliderShape::Kind::Polygon;
    for (const Vec2 c : corners_) shape.points.push_back(c + Offset());
    return shape;
}

bool PolygonCollider::ContainsLocal(Vec2 p) const {
    if (corners_.size() < 3) return false;
    for (size_t i = 0; i < corners_.size(); ++i) {
        const Vec2 a = corners_[i];
        const Vec2 b = corners_[(i + 1) % corners_.size()];
        // Negative means p is right of the edge, outside a counter-clockwise outline: a=(0, 0),
        // b=(1, 0), p=(0, -1) gives -1. Zero is on the edge's line and passes.
        if ((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x) < 0) return false;
    }
    return true;
}

}  // namespace engine
