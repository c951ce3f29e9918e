#pragma once

#include "engine/scene/Collider.h"

namespace engine {

// A circle in the object's local space. A tap sees an ellipse under uneven
// scale; the simulation keeps it round, with the radius scaled by the square
// root of the area scale.
class CircleCollider : public Collider {
public:
    explicit CircleCollider(float radius = 0.5f) : radius_(radius) {}

    float Radius() const { return radius_; }
    void SetRadius(float radius) {
        radius_ = radius;
        ShapeChanged();
    }

    ColliderShape LocalShape() const override {
        ColliderShape shape;
        shape.kind = ColliderShape::Kind::Circle;
        shape.center = Offset();
        shape.radius = radius_;
        return shape;
    }

protected:
    bool ContainsLocal(Vec2 p) const override { return p.x * p.x + p.y * p.y <= radius_ * radius_; }

private:
    float radius_;
};

}  // namespace engine
