#pragma once

#include <vector>

#include "engine/core/Vec2.h"
#include "game/common/Enums.h"

namespace catnook {

// One visitor place on a piece of furniture.
struct VisitorStatePosition {
    bool isCanPut = true;  // authored, not consulted
    VisitorType visitorType = VisitorType::Bear;
    int stateIndex = 0;        // the visitor's pose
    engine::Vec2 catPosition;  // the visitor's position, local to the item's visual
    int orderInLayer = 0;
};

// The visitor places of one variant.
struct VisitorPosition {
    bool isCanMultiVisitor = false;
    std::vector<VisitorStatePosition> states;
};

}  // namespace catnook
