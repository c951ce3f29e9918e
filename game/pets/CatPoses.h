#pragma once

#include <string>
#include <vector>

namespace catnook {

// The cat rig's seat poses in its pose-list order (a seat's stateIndex is a
// place here). The rig file lists them first, in this order (CheckCatRig).
inline std::vector<std::string> CatSeatPoseNames() {
    return {"sitting", "lying", "sleeping", "walking", "playing"};
}

// The seat poses a cat may take on the bare floor: sitting, lying, sleeping.
inline std::vector<int> CatFloorPoses() { return {0, 1, 2}; }

// The poses played at the bowls, after the seat poses in the rig.
inline std::vector<std::string> CatEatPoseNames() { return {"eating1", "eating2", "eating3"}; }

}  // namespace catnook
