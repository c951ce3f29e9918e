#pragma once

#include <vector>

#include "engine/core/Vec2.h"

namespace catnook {

// A walk: points local to where it starts, and the seconds of one pass.
struct PathInfo {
    std::vector<engine::Vec2> paths;
    float timeMove = 1;
    int loopCount = 0;  // authored, not used
};

// The monkey's walk on the porch and the mouse's on the food floor.
struct MovePathData {
    PathInfo monkeyMovePath;
    PathInfo hamsterPath;
};

}  // namespace catnook
