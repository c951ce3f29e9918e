#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Vec2.h"
#include "engine/scene/ColliderShape.h"
#include "engine/scene/Component.h"

namespace engine {

class Rigidbody;

// What a collider is made of, for the simulation only.
struct ColliderMaterial {
    float density = 1;      // mass per square world unit
    float friction = 0.4f;  // 0: ice
    float restitution = 0;  // bounce: 0 none, 1 all of it
};

// A hit area of a world object. Every collider is a tap target, found by
// World::QueryPoint. A collider on an object with a Rigidbody, or below one,
// also takes part in the simulation of World::Physics(): it collides, or, as a
// trigger, reports overlaps (see ContactHandler). Without a body it is only
// a tap target.
//
// The tag is the object's tag. The layer (0 to 15) filters point queries and
// decides what a collider collides with: two colliders touch when each one's
// CollidesWith() holds the other's layer. A disabled collider, or one on an
// inactive object, is neither hit nor simulated.
class Collider : public Component {
public:
    static constexpr int kLayerCount = 16;
    static constexpr uint32_t kAllLayers = (1u << kLayerCount) - 1;

    // Centre offset in the object's local space.
    Vec2 Offset() const { return offset_; }
    void SetOffset(Vec2 offset) {
        offset_ = offset;
        ShapeChanged();
    }

    const std::string& Tag() const;

    int Layer() const { return layer_; }
    // Out-of-range layers are clamped to 0..15.
    void SetLayer(int layer);
    uint32_t LayerBit() const { return 1u << layer_; }
    // The layers this collider collides with; all of them by default.
    uint32_t CollidesWith() const { return collidesWith_; }
    void SetCollidesWith(uint32_t layers);

    // A trigger never pushes anything: it only reports what enters and leaves it.
    bool IsTrigger() const { return trigger_; }
    void SetTrigger(bool trigger);

    const ColliderMaterial& Material() const { return material_; }
    void SetMaterial(const ColliderMaterial& material);

    // Whether a point in world space lies inside (edges count).
    bool ContainsWorldPoint(Vec2 world) const;
    Vec2 WorldCenter() const;

    // The outline for the simulation, in the object's local space.
    virtual ColliderShape LocalShape() const = 0;
    // Goes up whenever the outline or a simulation setting changes, so the
    // physics world knows to build the collider again.
    uint64_t Version() const { return version_; }
    // The body simulating this collider now; nullptr before the next physics
    // step has taken it up, or when it has no body.
    Rigidbody* AttachedBody() const { return attachedBody_; }

protected:
    // In the object's local space, offset removed.
    virtual bool ContainsLocal(Vec2 local) const = 0;
    void ShapeChanged() { ++version_; }
    void OnDestroying() override;

private:
    friend class PhysicsWorld;
    friend class Rigidbody;
    Vec2 offset_;
    int layer_ = 0;
    uint32_t collidesWith_ = kAllLayers;
    bool trigger_ = false;
    ColliderMaterial material_;
    uint64_t version_ = 0;
    Rigidbody* attachedBody_ = nullptr;
};

}  // namespace engine
