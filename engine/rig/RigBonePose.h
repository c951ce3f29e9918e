#pragma once

#include "engine/core/Vec2.h"

namespace engine {

// Where one bone stands relative to its parent and what its slot shows.
// Positions are world units from the parent bone's origin (the pivot of the
// parent's part), y up; rotations are degrees counter-clockwise.
struct RigBonePose {
    Vec2 position;
    float rotation = 0;
    Vec2 scale{1, 1};
    int part = -1;  // index into RigData::parts; -1 draws nothing
    bool visible = true;
};

}  // namespace engine
