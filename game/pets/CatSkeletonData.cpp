/*
 * Turns the fixed pose names into rig indexes by name, so the eating poses may sit anywhere in the
 * rig.
 */
#include "game/pets/CatSkeletonData.h"

#include "engine/core/Log.h"
#include "game/pets/CatPoses.h"

namespace catnook {

namespace {
int FindPose(const engine::RigData& rig, const std::string& name) {
    const int index = rig.FindPose(name);
    if (index < 0) engine::Log::Error("CatSkeletonData: the cat rig has no pose \"" + name + "\"");
    return index;
}
}  // namespace

CatSkeletonData CatSkeletonData::FromRig(const engine::RigData& rig) {
    CatSkeletonData skeletons;
    for (const auto& name : CatSeatPoseNames()) skeletons.data.push_back({name, FindPose(rig, name)});
    // These can hold -1 as well, so test an entry before using it as an index.
    for (const auto& name : CatEatPoseNames()) skeletons.eatSkeletons.push_back(FindPose(rig, name));
    return skeletons;
}

}  // namespace catnook
