/*
 * Compares the cat rig with the poses, bones and skins the game looks up by name. Each mismatch
 * adds a problem and the check carries on, so one run lists them all.
 */
#include "game/pets/CatRig.h"

#include "game/pets/CatPoses.h"

namespace catnook {

namespace {

// The rig format rules out parent cycles, so the walk ends at a root.
bool HangsFrom(const engine::RigData& rig, int bone, int ancestor) {
    // Starts at the bone's parent, so a bone does not hang from itself; a negative parent marks a
    // root.
    for (int b = rig.bones[static_cast<size_t>(bone)].parent; b >= 0; b = rig.bones[static_cast<size_t>(b)].parent)
        if (b == ancestor) return true;
    return false;
}

}  // namespace

void CatRig::Check(const engine::RigData& rig, const CatData& cats, std::vector<ContentProblem>& problems) {
    auto report = [&](std::string entry, std::string message) {
        problems.push_back({kFile, std::move(entry), std::move(message)});
    };
    const auto seats = CatSeatPoseNames();
    for (size_t i = 0; i < seats.size(); ++i) {
        // Compared by place, not by presence: a rig with "sitting" and "lying" swapped gets
        // reports for places 0 and 1, and a rig of three poses for places 3 and 4.
        if (i >= rig.poses.size() || rig.poses[i].name != seats[i])
            report("poses[" + std::to_string(i) + "]", "seat pose " + std::to_string(i) + " must be \"" + seats[i] +
                                                           "\" (seats count poses in this order)");
    }
    for (const auto& eat : CatEatPoseNames())
        if (rig.FindPose(eat) < 0) report("poses", "missing the eating pose \"" + eat + "\"");
    const int head = rig.FindBone(kHeadBone);
    const int bubble = rig.FindBone(kBubbleBone);
    if (head < 0) report("bones", std::string("missing the bone \"") + kHeadBone + "\"");
    if (bubble < 0) report("bones", std::string("missing the bone \"") + kBubbleBone + "\" the bubble floats above");
    // Tested only when both bones exist, because HangsFrom uses the bone as an index. Any depth
    // below the head passes.
    if (head >= 0 && bubble >= 0 && !HangsFrom(rig, bubble, head))
        report("bones[" + std::string(kBubbleBone) + "].parent",
               std::string("must hang from \"") + kHeadBone + "\" so that the bubble moves with the head");
    for (const auto& cat : cats.data)
        if (rig.FindSkin(SkinName(cat.index)) < 0)
            report("skins", "no skin \"" + SkinName(cat.index) + "\" for " + cat.catName + " (cat " +
                                std::to_string(cat.index) + ")");
}

}  // namespace catnook
