#include "game/pets/CatRig.h"

#include "game/pets/CatPoses.h"

namespace catnook {

void CatRig::Check(const engine::RigData& rig, const CatData& cats, std::vector<ContentProblem>& problems) {
    auto report = [&](std::string entry, std::string message) {
        problems.push_back({kFile, std::move(entry), std::move(message)});
    };
    const auto seats = CatSeatPoseNames();
    for (size_t i = 0; i < seats.size(); ++i) {
        if (i >= rig.poses.size() || rig.poses[i].name != seats[i])
            report("poses[" + std::to_string(i) + "]", "seat pose " + std::to_string(i) + " must be \"" + seats[i] +
                                                           "\" (seats count poses in this order)");
    }
    for (const auto& eat : CatEatPoseNames())
        if (rig.FindPose(eat) < 0) report("poses", "missing the eating pose \"" + eat + "\"");
    if (rig.FindBone(kHeadBone) < 0) report("bones", std::string("missing the bone \"") + kHeadBone + "\" the bubble follows");
    for (const auto& cat : cats.data)
        if (rig.FindSkin(SkinName(cat.index)) < 0)
            report("skins", "no skin \"" + SkinName(cat.index) + "\" for " + cat.catName + " (cat " +
                                std::to_string(cat.index) + ")");
}

}  // namespace catnook
