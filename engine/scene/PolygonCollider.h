#pragma once

#include <vector>

#include "engine/scene/Collider.h"

namespace engine {

// A convex polygon in the object's local space: the convex hull of the points
// it is given, at most eight corners (what the simulation takes).
class PolygonCollider : public Collider {
public:
    static constexpr int kMaxCorners = 8;

    PolygonCollider() = default;
    explicit PolygonCollider(std::vector<Vec2> points) { SetPoints(std::move(points)); }

    // False, keeping the outline it had, when the hull has more than eight
    // corners. A hull with no area (fewer than three corners) is never hit.
    bool SetPoints(std::vector<Vec2> points);
    // The hull's corners, counter-clockwise.
    const std::vector<Vec2>& Corners() const { return corners_; }

    ColliderShape LocalShape() const override;

protected:
    bool ContainsLocal(Vec2 p) const override;

private:
    std::vector<Vec2> corners_;
};

}  // namespace engine
