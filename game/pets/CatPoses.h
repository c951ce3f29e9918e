#pragma once

#include <string>
#include <vector>

namespace catnook {

// The cat rig's seat poses in its pose-list order (a seat's stateIndex is a
// place here), until the rig's own file supplies them.
inline std::vector<std::string> CatSeatPoseNames() {
    return {"sitting", "lying", "sleeping", "walking", "playing"};
}

}  // namespace catnook
