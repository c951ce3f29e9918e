#pragma once

#include <vector>

#include "engine/core/Vec2.h"
#include "engine/rig/RigBonePose.h"

namespace engine {

// What a timeline moves, on top of the pose's rest values: rotation and
// position are added, scale multiplies, part and visibility replace.
enum class RigProperty { Rotation, Position, Scale, Part, Visible };

// How a timeline goes from one key to the next. Part and visibility keys
// always step.
enum class RigCurve { Linear, Smooth };

struct RigKey {
    float time = 0;
    Vec2 value;  // Rotation: x only
    int part = -1;
    bool visible = true;
};

// Keys of one property of one bone, in strictly increasing time within the
// pose's duration. A looping pose blends from its last key back to its first
// across the wrap, so it never jumps; a pose played once holds its first key
// before it and its last key after it.
struct RigTimeline {
    int bone = 0;
    RigProperty property = RigProperty::Rotation;
    RigCurve curve = RigCurve::Linear;
    std::vector<RigKey> keys;

    void Apply(float time, float duration, bool loop, RigBonePose& pose) const;
};

}  // namespace engine
