#pragma once

#include <vector>

#include "engine/core/Vec2.h"

namespace catnook {

// One cat seat on a piece of furniture.
struct CatStatePosition {
    bool isCanPut = true;     // authored, not consulted
    int stateIndex = 0;       // the pose: index into the cat rig's seat poses
    engine::Vec2 catPosition; // local to the item's visual
    int orderInLayer = 0;     // added to the item's sorting order
};

// The cat seats of one variant.
struct CatPosition {
    bool isCanMultiCat = false;  // several cats may sit on one placed item at once
    std::vector<CatStatePosition> states;
};

}  // namespace catnook
