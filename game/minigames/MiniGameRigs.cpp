/*
 * Checks at load time that the cat and paw rigs hold what the minigames look up by name. Problems
 * are gathered in the caller's list, so one pass reports them all rather than stopping at the
 * first. Each names the rig file and the section to mend.
 */
#include "game/minigames/MiniGameRigs.h"

#include <algorithm>
#include <string>

#include "game/pets/CatRig.h"

namespace catnook {

void MiniGameRigs::Check(const engine::RigData& catRig, const engine::RigData& pawRig, const CatData& cats,
                         std::vector<ContentProblem>& problems) {
    auto needPose = [&](const engine::RigData& rig, const char* file, const char* pose) {
        if (rig.FindPose(pose) < 0)
            problems.push_back({file, "poses", std::string("missing the minigame pose \"") + pose + "\""});
    };
    // Some constants share a pose name: kClawIdle, kSitIdle and the first spot pose are all
    // "sitting", so a cat rig without it gets three problems.
    for (const char* pose : {kClawIdle, kClawCut, kClawFail, kShake, kSitIdle, kHiss, kLeap,
                             kBallIdle, kBallFail, kBallFall})
        needPose(catRig, CatRig::kFile, pose);
    // The event is looked for only if the pose exists; a missing leap was already reported above.
    if (const int leap = catRig.FindPose(kLeap); leap >= 0) {
        const auto& events = catRig.poses[static_cast<size_t>(leap)].events;
        if (std::none_of(events.begin(), events.end(), [](const engine::RigEvent& e) { return e.name == kLeapEvent; }))
            problems.push_back({CatRig::kFile, "poses", std::string("the pose \"") + kLeap + "\" has no event \"" +
                                                          kLeapEvent + "\""});
    }
    for (const char* pose : kSpotPoses) needPose(catRig, CatRig::kFile, pose);
    for (const char* pose : {kPawIdle, kPawIdle2}) needPose(pawRig, kPawFile, pose);
    for (const char* bone : {kPawLeft, kPawRight})
        if (pawRig.FindBone(bone) < 0)
            problems.push_back({kPawFile, "bones", std::string("missing the bone \"") + bone + "\""});
    // Goes by the cat's own index, not its place in the list, through the same SkinName function
    // that names the skin, so a cat added to the data needs a matching skin in the paws rig.
    for (const auto& cat : cats.data)
        if (pawRig.FindSkin(CatRig::SkinName(cat.index)) < 0)
            problems.push_back({kPawFile, "skins",
                                "no skin \"" + CatRig::SkinName(cat.index) + "\" for " + cat.catName});
}

}  // namespace catnook
