/*
 * Breaks copies of the shipped cat and paw rigs one defect at a time and expects the rig check to
 * report each by file, entry and message, then expects silence on the unbroken content. A second
 * test reads the loop flags of the shipped cat's minigame poses directly. Both draw on one content
 * load that is shared by the tests, so a case may change only its own copies.
 */
#include "game/minigames/MiniGameRigs.h"

#include <functional>

#include <gtest/gtest.h>

#include "game/content/ContentTestSupport.h"
#include "game/pets/CatPoses.h"
#include "game/pets/CatRig.h"
#include "game/scene/CheckedContent.h"

namespace catnook {
namespace {

// Loaded on the first call and kept in a function static; the const reference makes callers copy
// before they change anything.
const CheckedContent& Shipped() {
    static const CheckedContent content = CheckedContent::Load(CATNOOK_SOURCE_CONTENT_DIR, CatSeatPoseNames());
    return content;
}

struct BrokenRigs {
    const char* name;
    std::function<void(engine::RigData& cat, engine::RigData& paws, CatData& cats)> breakIt;
    const char* file;
    const char* entry;
    const char* message;
};

TEST(MiniGameRigs, CheckNamesThePosesBonesAndSkinsTheGamesMiss) {
    // FindPose and FindBone index straight into the vectors here, so each name a case renames must
    // exist in the shipped rigs. The added cat carries 40 and is expected to lack skin "41", one
    // above its number.
    const BrokenRigs cases[] = {
        {"no shake", [](auto& cat, auto&, auto&) { cat.poses[cat.FindPose("shake")].name = "wobble"; },
         CatRig::kFile, "poses", "missing the minigame pose \"shake\""},
        {"no cut", [](auto& cat, auto&, auto&) { cat.poses[cat.FindPose("claw_cut")].name = "snip"; },
         CatRig::kFile, "poses", "missing the minigame pose \"claw_cut\""},
        {"no leap", [](auto& cat, auto&, auto&) { cat.poses[cat.FindPose("leap")].name = "hop"; },
         CatRig::kFile, "poses", "missing the minigame pose \"leap\""},
        {"a leap without its moment", [](auto& cat, auto&, auto&) { cat.poses[cat.FindPose("leap")].events[0].name = "up"; },
         CatRig::kFile, "poses", "the pose \"leap\" has no event \"jump\""},
        {"no fall off the ball", [](auto& cat, auto&, auto&) { cat.poses[cat.FindPose("ball_fail")].name = "trip"; },
         CatRig::kFile, "poses", "missing the minigame pose \"ball_fail\""},
        {"paws without idle2", [](auto&, auto& paws, auto&) { paws.poses[paws.FindPose("idle2")].name = "rest"; },
         MiniGameRigs::kPawFile, "poses", "missing the minigame pose \"idle2\""},
        {"one paw", [](auto&, auto& paws, auto&) { paws.bones[paws.FindBone("paw_right")].name = "paw"; },
         MiniGameRigs::kPawFile, "bones", "missing the bone \"paw_right\""},
        {"a cat without paws", [](auto&, auto&, auto& cats) { cats.data.push_back({"Ghost", 40}); },
         MiniGameRigs::kPawFile, "skins", "no skin \"41\" for Ghost"},
    };
    for (const auto& c : cases) {
        // Fresh copies for each case keep one defect from hiding or adding to another.
        engine::RigData cat = Shipped().content.catRig, paws = Shipped().content.pawRig;
        CatData cats = Shipped().content.catData;
        c.breakIt(cat, paws, cats);
        std::vector<ContentProblem> problems;
        MiniGameRigs::Check(cat, paws, cats, problems);
        EXPECT_TRUE(testing::HasProblem(problems, c.file, c.entry, c.message)) << c.name;
    }
    // The control run: a check that always complained would pass the cases above but fail here.
    std::vector<ContentProblem> none;
    MiniGameRigs::Check(Shipped().content.catRig, Shipped().content.pawRig, Shipped().content.catData, none);
    EXPECT_TRUE(none.empty()) << testing::Describe(none);
}

// The minigames' moves play once, so the game hears when each is over.
TEST(MiniGameRigs, TheCatsMinigameMovesPlayOnce) {
    const engine::RigData& rig = Shipped().content.catRig;
    for (const char* pose : {MiniGameRigs::kClawCut, MiniGameRigs::kClawFail, MiniGameRigs::kShake, MiniGameRigs::kLeap,
                             MiniGameRigs::kBallFail, MiniGameRigs::kBallFall}) {
        // A missing pose gives a negative index, which the cast to size_t below would turn into a
        // huge one, so the test stops here first.
        ASSERT_GE(rig.FindPose(pose), 0) << pose;
        EXPECT_FALSE(rig.poses[static_cast<size_t>(rig.FindPose(pose))].loop) << pose;
    }
    // Balancing goes on for the whole turn.
    ASSERT_GE(rig.FindPose(MiniGameRigs::kBallIdle), 0);
    EXPECT_TRUE(rig.poses[static_cast<size_t>(rig.FindPose(MiniGameRigs::kBallIdle))].loop);
}

}  // namespace
}  // namespace catnook
