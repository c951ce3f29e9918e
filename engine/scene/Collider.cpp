/*
 * Setters store a simulation setting and raise the version, so that the physics world builds the
 * collider again; point tests go through the object's inverse world matrix.
 */
#include "engine/scene/Collider.h"

#include <algorithm>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace engine {

const std::string& Collider::Tag() const { return Object().Tag(); }

void Collider::SetLayer(int layer) {
    layer_ = std::clamp(layer, 0, kLayerCount - 1);
    ShapeChanged();
}

void Collider::SetCollidesWith(uint32_t layers) {
    collidesWith_ = layers & kAllLayers;
    ShapeChanged();
}

void Collider::SetTrigger(bool trigger) {
    trigger_ = trigger;
    ShapeChanged();
}

void Collider::SetMaterial(const ColliderMaterial& material) {
    material_ = material;
    ShapeChanged();
}

bool Collider::ContainsWorldPoint(Vec2 world) const {
    // The offset comes off after the inverse because it is in local space: with scale 2 and offset
    // (1, 0), world (2, 0) becomes (1, 0) and tests as (0, 0).
    return ContainsLocal(Object().WorldMatrix().Inverse().Apply(world) - offset_);
}

Vec2 Collider::WorldCenter() const { return Object().WorldMatrix().Apply(offset_); }

void Collider::OnDestroying() {
    if (attachedBody_) attachedBody_->Detach(*this);
    GetWorld().Physics().Forget(*this);
}

}  // namespace engine
