#include "engine/scene/Collider.h"

#include "engine/scene/GameObject.h"

namespace engine {

const std::string& Collider::Tag() const { return Object().Tag(); }

bool Collider::ContainsWorldPoint(Vec2 world) const {
    return ContainsLocal(Object().WorldMatrix().Inverse().Apply(world) - offset_);
}

Vec2 Collider::WorldCenter() const { return Object().WorldMatrix().Apply(offset_); }

}  // namespace engine
