#pragma once

#include <string>
#include <vector>

#include "engine/rig/RigBonePose.h"
#include "engine/rig/RigEvent.h"
#include "engine/rig/RigTimeline.h"

namespace engine {

// One named animation of a rig: the rest values of every bone while it plays
// and the keyframed moves on top. It loops, or plays once and completes.
// Events lie within the duration, in increasing time.
struct RigPose {
    std::string name;
    float duration = 1;
    bool loop = true;
    std::vector<RigBonePose> rest;  // by bone index
    std::vector<RigTimeline> timelines;
    std::vector<RigEvent> events;
};

}  // namespace engine
