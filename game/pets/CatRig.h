#pragma once

#include <string>
#include <vector>

#include "engine/rig/RigData.h"
#include "game/content/ContentProblem.h"
#include "game/pets/CatData.h"

namespace catnook {

// What the game needs of the cats' rig beyond the rig format itself.
struct CatRig {
    static constexpr const char* kFile = "rigs/cat.json";
    static constexpr const char* kHeadBone = "head";
    // The top of the head, hanging from the head bone: the bubble floats above
    // it, so it clears the face whether the cat sits, lies or sleeps.
    static constexpr const char* kBubbleBone = "bubble";

    // The skin a cat wears: the decimal text of its index + 1 ("1" for cat 0).
    // World units a portrait's height stands for in a window: a sitting cat
    // with its ears and a little air above.
    static constexpr float kPortraitHeight = 1.7f;
    static std::string SkinName(int catIndex) { return std::to_string(catIndex + 1); }

    // Appends a problem for each missing piece: the seat poses first in their
    // order, the eating poses, the head bone with the bubble's bone under it, a
    // skin for every cat.
    static void Check(const engine::RigData& rig, const CatData& cats, std::vector<ContentProblem>& problems);
};

}  // namespace catnook
