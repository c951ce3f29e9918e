#include "game/minigames/MiniGameRigs.h"

#include <string>

#include "game/pets/CatRig.h"

namespace catnook {

void MiniGameRigs::Check(const engine::RigData& catRig, const engine::RigData& pawRig, const CatData& cats,
                         std::vector<ContentProblem>& problems) {
    auto needPose = [&](const engine::RigData& rig, const char* file, const char* pose) {
        if (rig.FindPose(pose) < 0)
            problems.push_back({file, "poses", std::string("missing the minigame pose \"") + pose + "\""});
    };
    for (const char* pose : {kClawIdle, kClawCut, kClawFail, kShake}) needPose(catRig, CatRig::kFile, pose);
    for (const char* pose : kSpotPoses) needPose(catRig, CatRig::kFile, pose);
    for (const char* pose : {kPawIdle, kPawIdle2}) needPose(pawRig, kPawFile, pose);
    for (const char* bone : {kPawLeft, kPawRight})
        if (pawRig.FindBone(bone) < 0)
            problems.push_back({kPawFile, "bones", std::string("missing the bone \"") + bone + "\""});
    for (const auto& cat : cats.data)
        if (pawRig.FindSkin(CatRig::SkinName(cat.index)) < 0)
            problems.push_back({kPawFile, "skins",
                                "no skin \"" + CatRig::SkinName(cat.index) + "\" for " + cat.catName});
}

}  // namespace catnook
