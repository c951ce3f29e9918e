#pragma once

#include "engine/core/Rect.h"
#include "engine/scene/Collider.h"

namespace engine {

// An axis-aligned box in the object's local space (turns and scales with it).
class BoxCollider : public Collider {
public:
    explicit BoxCollider(Vec2 size = {1, 1}) : size_(size) {}

    Vec2 Size() const { return size_; }
    void SetSize(Vec2 size) {
        size_ = size;
        ShapeChanged();
    }

    // The box in the object's local space, offset included.
    Rect LocalRect() const {
        const Vec2 o = Offset();
        return {o.x - size_.x * 0.5f, o.y - size_.y * 0.5f, size_.x, size_.y};
    }

    ColliderShape LocalShape() const override {
        const Vec2 h = size_ * 0.5f;
        const Vec2 o = Offset();
        ColliderShape shape;
        shape.kind = ColliderShape::Kind::Polygon;
        shape.points = {o + Vec2{-h.x, -h.y}, o + Vec2{h.x, -h.y}, o + h, o + Vec2{-h.x, h.y}};
        return shape;
    }

protected:
    bool ContainsLocal(Vec2 p) const override {
        return p.x >= -size_.x * 0.5f && p.x <= size_.x * 0.5f && p.y >= -size_.y * 0.5f && p.y <= size_.y * 0.5f;
    }

private:
    Vec2 size_;
};

}  // namespace engine
