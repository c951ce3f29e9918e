#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Vec2.h"
#include "engine/rig/RigData.h"
#include "game/content/ContentReferences.h"
#include "game/common/Enums.h"
#include "game/pets/AnimalClip.h"

namespace catnook {

// One pose of a visitor: the rig pose it plays and what it offers there.
struct VisitorSkinAsset {
    std::string asset;  // pose name in the visitor's rig
    engine::Vec2 notificationPos;  // the heart icon, local to the figure
    engine::Vec2 colliderPivot;    // the tap box's centre, local to the figure
    engine::Vec2 colliderSize{1, 1};
    int reward = 0;                // hearts the gift gives
    float probabilityReward = 0;   // chance that a visitor arriving in this pose carries the gift
};

// The animated portrait in the reward window: a rig, where it stands in its
// frame (canvas units, from the frame's bottom centre) and its size.
struct VisitorAvt {
    std::shared_ptr<const engine::RigData> asset;
    engine::Vec2 position;
    float scaleSize = 1;
};

struct VisitorInfo {
    std::string visitorName;
    VisitorType type = VisitorType::Bear;
    float probabilityAppear = 0;
    // The figure's rig (shared: copies of the content keep pointing at one rig).
    std::shared_ptr<const engine::RigData> rig;
    std::vector<VisitorSkinAsset> assetConfigs;  // by pose index (a seat's stateIndex)
    VisitorAvt avt;
    AnimalClip clip;
};

// Every kind of visitor, indexed by VisitorType.
struct VisitorData {
    std::vector<VisitorInfo> visitorInfos;

    // The entry of `type`, or null when the content lacks it.
    const VisitorInfo* Find(VisitorType type) const {
        const auto i = static_cast<size_t>(type);
        return i < visitorInfos.size() ? &visitorInfos[i] : nullptr;
    }
    // Pose `stateIndex` of `type`, or null.
    const VisitorSkinAsset* Pose(VisitorType type, int stateIndex) const {
        const VisitorInfo* info = Find(type);
        if (!info || stateIndex < 0 || stateIndex >= static_cast<int>(info->assetConfigs.size())) return nullptr;
        return &info->assetConfigs[static_cast<size_t>(stateIndex)];
    }
};

}  // namespace catnook
