#pragma once

#include <string>

#include "engine/core/Vec2.h"
#include "engine/scene/Component.h"

namespace engine {

// A tap target of a world object, found by World::QueryPoint. The tag is the
// object's tag. A disabled collider, or one on an inactive object, is not hit.
class Collider : public Component {
public:
    // Centre offset in the object's local space.
    Vec2 Offset() const { return offset_; }
    void SetOffset(Vec2 offset) { offset_ = offset; }

    const std::string& Tag() const;
    // Whether a point in world space lies inside (edges count).
    bool ContainsWorldPoint(Vec2 world) const;
    Vec2 WorldCenter() const;

protected:
    virtual bool ContainsLocal(Vec2 local) const = 0;

private:
    Vec2 offset_;
};

}  // namespace engine
