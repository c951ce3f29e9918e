#pragma once

#include <string>

namespace engine {

// A joint of a rig with the one sprite slot it carries.
struct RigBone {
    std::string name;
    int parent = -1;  // index into RigData::bones; -1: a root, at the figure's origin
};

}  // namespace engine
