#pragma once

#include <vector>

#include "engine/rig/RigData.h"
#include "game/content/ContentProblem.h"
#include "game/pets/CatData.h"

namespace catnook {

// The poses the minigames play: on the cat rig (rigs/cat.json) and on the
// close-up paws (rigs/paws.json), which wear the cats' skins by the same names.
struct MiniGameRigs {
    static constexpr const char* kPawFile = "rigs/paws.json";

    // The claw game's cat and paws.
    static constexpr const char* kClawIdle = "sitting";
    static constexpr const char* kClawCut = "claw_cut";
    static constexpr const char* kClawFail = "claw_fail";
    static constexpr const char* kPawIdle = "idle";
    static constexpr const char* kPawIdle2 = "idle2";
    static constexpr const char* kPawLeft = "paw_left";
    static constexpr const char* kPawRight = "paw_right";
    // The spots game's four poses, and the shake played over them.
    static constexpr const char* kSpotPoses[4] = {"sitting", "lying", "playing", "walking"};
    static constexpr const char* kShake = "shake";
    // The sitting cat of the bounce, paw, mice, holes and leap games, and the
    // paw game's hiss: the pinched look of the claw game with the shake
    // played over it.
    static constexpr const char* kSitIdle = "sitting";
    static constexpr const char* kHiss = "claw_fail";
    // The leap game's leap, and its moment the game times the perch by.
    static constexpr const char* kLeap = "leap";
    static constexpr const char* kLeapEvent = "jump";
    // The ball game's cat: balancing on the ball, tipping off it, sitting where it fell.
    static constexpr const char* kBallIdle = "ball_idle";
    static constexpr const char* kBallFail = "ball_fail";
    static constexpr const char* kBallFall = "ball_fall";

    // Appends a problem for each pose or bone above that a rig lacks, for a
    // leap without its event, and for each cat the paws have no skin for.
    static void Check(const engine::RigData& catRig, const engine::RigData& pawRig, const CatData& cats,
                      std::vector<ContentProblem>& problems);
};

}  // namespace catnook
