#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/rig/RigBone.h"
#include "engine/rig/RigBonePose.h"
#include "engine/rig/RigPose.h"
#include "engine/rig/RigSkin.h"

namespace engine {

// A part rig of sprites: bones (each with one sprite slot), the parts a skin
// fills, the skins, the set-up pose and the poses. Bones are listed in draw
// order, back to front. Loaded once and read-only; every figure showing the
// rig points at the same data.
struct RigData {
    std::vector<std::string> parts;
    std::vector<RigBone> bones;
    std::vector<RigBonePose> setup;  // by bone index
    std::vector<RigSkin> skins;
    std::vector<RigPose> poses;

    // Indexes by name; -1 when there is none.
    int FindPart(std::string_view name) const;
    int FindBone(std::string_view name) const;
    int FindSkin(std::string_view name) const;
    int FindPose(std::string_view name) const;
};

}  // namespace engine
