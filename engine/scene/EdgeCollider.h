#pragma once

#include <vector>

#include "engine/scene/Collider.h"

namespace engine {

// A line of segments through its points, in the object's local space, for
// floors and walls of the simulation. It has no area, so a tap never hits it.
class EdgeCollider : public Collider {
public:
    EdgeCollider() = default;
    explicit EdgeCollider(std::vector<Vec2> points) : points_(std::move(points)) {}

    const std::vector<Vec2>& Points() const { return points_; }
    void SetPoints(std::vector<Vec2> points) {
        points_ = std::move(points);
        ShapeChanged();
    }

    ColliderShape LocalShape() const override {
        ColliderShape shape;
        shape.kind = ColliderShape::Kind::Chain;
        for (const Vec2 p : points_) shape.points.push_back(p + Offset());
        return shape;
    }

protected:
    bool ContainsLocal(Vec2) const override { return false; }

private:
    std::vector<Vec2> points_;
};

}  // namespace engine
