#pragma once

#include <string>
#include <vector>

#include "engine/rig/RigData.h"

namespace catnook {

// One seat pose: its name and where the cat rig keeps it.
struct CatSkeletonInfo {
    std::string behaviourName;
    int asset = -1;  // the pose's index in the cat rig; -1 when the rig lacks it
};

// The cat poses the controller plays: the seat poses (a seat's stateIndex
// counts here) and the eating poses played at the bowls.
struct CatSkeletonData {
    std::vector<CatSkeletonInfo> data;
    std::vector<int> eatSkeletons;  // rig pose indexes

    // The seat and eating poses of the cat rig, in their fixed order. A pose
    // the rig lacks is logged and kept as -1 so seat numbers do not shift.
    static CatSkeletonData FromRig(const engine::RigData& rig);
};

}  // namespace catnook
