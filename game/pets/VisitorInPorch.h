#pragma once

#include <vector>

#include "engine/core/Vec2.h"
#include "game/common/Enums.h"
#include "game/pets/AnimalClip.h"

namespace catnook {

// Where a visitor with no furniture starts its walk.
struct VisitorInPorchInfo {
    VisitorType type = VisitorType::Monkey;
    int stateIndex = 0;  // its pose
    int areaType = 0;    // 0: the lounge's porch; anything else: the food floor
    engine::Vec2 position;  // local to the area
    int orderLayer = 0;
    float probabilityAppear = 0;  // authored, not used here
    AnimalClip clip;
};

struct VisitorInPorch {
    std::vector<VisitorInPorchInfo> infos;

    // The first entry of `type`, or null.
    const VisitorInPorchInfo* Find(VisitorType type) const {
        for (const auto& info : infos)
            if (info.type == type) return &info;
        return nullptr;
    }
};

}  // namespace catnook
