/*
 * Holds the shipped cat rig to what the game reads from it, then checks that CatRig::Check reports
 * rigs that fall short. The content is loaded once and shared by the tests as const, so the test
 * that does damage works on copies. The other checks read the rig's data directly, without playing
 * a pose: timelines show what moves, and rest positions with drawing sizes show whether parts
 * join.
 */
#include "game/pets/CatRig.h"

#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <sstream>

#include <gtest/gtest.h>

#include "game/content/ContentTestSupport.h"
#include "game/scene/CheckedContent.h"
#include "game/pets/CatPoses.h"

namespace catnook {
namespace {

namespace fs = std::filesystem;
using engine::RigData;
using engine::RigPose;
using engine::RigProperty;

// Both the content loader and DrawnSize read beneath this directory, so the sizes measured belong
// to the art that was loaded.
const fs::path kContentDir = CATNOOK_SOURCE_CONTENT_DIR;

// The function-local static loads the content on the first call and keeps it for the rest of the
// run, so returned references stay valid between tests.
const CheckedContent& Shipped() {
    static const CheckedContent content = CheckedContent::Load(kContentDir, CatSeatPoseNames());
    return content;
}

// A timeline counts as movement only with two or more keys, since a single key holds one value
// throughout. The key values are not compared. A bone name that no timeline uses gives false.
bool Moves(const RigData& rig, const RigPose& pose, const char* bone, RigProperty property) {
    for (const auto& t : pose.timelines)
        if (rig.bones[t.bone].name == bone && t.property == property && t.keys.size() > 1) return true;
    return false;
}

// The poses a cat of the house takes: the seat poses in their order, then eating.
std::vector<std::string> EverydayPoses() {
    std::vector<std::string> poses = CatSeatPoseNames();
    for (const auto& eat : CatEatPoseNames()) poses.push_back(eat);
    return poses;
}

TEST(CatRig, ShippedRigHasEveryPoseInOrderAndASkinPerCat) {
    const RigData& rig = Shipped().content.catRig;
    std::vector<std::string> names;
    for (const auto& p : rig.poses) names.push_back(p.name);
    const std::vector<std::string> want = EverydayPoses();
    // Must stop here when poses are missing, because the resize below would pad a short list with
    // empty names instead of trimming the extra poses.
    ASSERT_GE(names.size(), want.size());
    names.resize(want.size());
    EXPECT_EQ(names, want) << "the everyday poses first; the minigames' moves come after them";
    EXPECT_GE(rig.FindBone(CatRig::kHeadBone), 0);
    const int bubble = rig.FindBone(CatRig::kBubbleBone);
    // An assertion that ends the test, because the index is cast to size_t and used as a subscript
    // next; a negative one would land far outside the bones.
    ASSERT_GE(bubble, 0);
    EXPECT_EQ(rig.bones[static_cast<size_t>(bubble)].parent, rig.FindBone(CatRig::kHeadBone));
    for (const auto& cat : Shipped().content.catData.data)
        EXPECT_GE(rig.FindSkin(CatRig::SkinName(cat.index)), 0) << cat.catName;
    // Skin names count from 1 while cat indices count from 0, so cat 0 wears "1" and cat 40 would
    // need "41".
    EXPECT_EQ(CatRig::SkinName(0), "1");
}

// Every everyday pose breathes or bobs, moves its tail and flicks an ear;
// awake cats blink; walking swings all four legs; eating dips the head to the bowl.
TEST(CatRig, ShippedPosesAreAlive) {
    const RigData& rig = Shipped().content.catRig;
    for (const std::string& name : EverydayPoses()) {
        SCOPED_TRACE(name);
        ASSERT_GE(rig.FindPose(name), 0);
        const RigPose& pose = rig.poses[static_cast<size_t>(rig.FindPose(name))];
        EXPECT_TRUE(pose.loop) << "a figure keeps its pose for as long as the cat's state lasts";
        EXPECT_TRUE(Moves(rig, pose, "body", RigProperty::Scale) || Moves(rig, pose, "body", RigProperty::Position));
        EXPECT_TRUE(Moves(rig, pose, "tail", RigProperty::Rotation));
        EXPECT_TRUE(Moves(rig, pose, "ear_left", RigProperty::Rotation) ||
                    Moves(rig, pose, "ear_right", RigProperty::Rotation));
        const int eyes = rig.FindBone("eyes");
        if (pose.name == "sleeping") {
            // Rest entries are indexed by bone, and the part stored there is in turn an index into
            // rig.parts. A sleeping cat's eyes are already shut at rest, so no blink is asked of
            // it.
            EXPECT_EQ(rig.parts[pose.rest[eyes].part], "eyes_closed");
        } else {
            // A blink swaps the drawn part rather than moving the bone, hence the Part property.
            EXPECT_TRUE(Moves(rig, pose, "eyes", RigProperty::Part)) << "blinks";
        }
        if (pose.name == "walking") {
            for (const char* leg : {"leg_front_near", "leg_front_far", "leg_back_near", "leg_back_far"})
                EXPECT_TRUE(Moves(rig, pose, leg, RigProperty::Rotation)) << leg;
        }
        if (pose.name.starts_with("eating")) {
            EXPECT_TRUE(Moves(rig, pose, "head", RigProperty::Position));
        }
    }
}

// Size in world units from a drawing's viewBox.
engine::Vec2 DrawnSize(const std::string& sprite) {
    // The joint test asks for the same drawings again for many skins, poses and bones, so each
    // file is read and parsed once and its size kept by sprite name.
    static std::map<std::string, engine::Vec2> sizes;
    if (auto it = sizes.find(sprite); it != sizes.end()) return it->second;
    std::ifstream in(kContentDir / "art" / (sprite + ".svg"));
    std::stringstream text;
    text << in.rdbuf();
    std::smatch m;
    const std::string s = text.str();
    engine::Vec2 size;
    // Only the last two viewBox numbers are captured; the first two give the origin and may be
    // negative. A hundred drawing units make one world unit, so "0 0 120 80" gives 1.2 by 0.8.
    if (std::regex_search(s, m, std::regex(R"(viewBox="\s*[-\d.]+\s+[-\d.]+\s+([\d.]+)\s+([\d.]+))")))
        size = engine::Vec2{std::stof(m[1]), std::stof(m[2])} / 100.0f;
    return sizes[sprite] = size;
}

// No floating heads, no loose tails: in every pose and skin, each shown part
// hangs from a point inside its parent's drawing.
TEST(CatRig, ShippedPartsAreJoinedInsideTheirParents) {
    const auto& shipped = Shipped();
    const RigData& rig = shipped.content.catRig;
    for (const auto& skin : rig.skins) {
        for (const RigPose& pose : rig.poses) {
            for (size_t b = 0; b < rig.bones.size(); ++b) {
                const int parent = rig.bones[b].parent;
                // A root bone has no parent to hang from, and a hidden part cannot show a gap.
                if (parent < 0 || !pose.rest[b].visible) continue;
                // The parent's part in this pose selects the drawing within the skin, so the same
                // joint is measured against a different outline when the skin or the parent's part
                // changes.
                const std::string& sprite = skin.sprites[pose.rest[parent].part];
                const engine::Vec2 size = DrawnSize(sprite);
                ASSERT_GT(size.x * size.y, 0) << sprite;
                auto pivot = shipped.art.pivots.find(sprite);
                // Pivots are fractions of the drawing's size, and a sprite with no entry turns
                // about its centre.
                const engine::Vec2 p = pivot == shipped.art.pivots.end() ? engine::Vec2{0.5f, 0.5f} : pivot->second;
                const engine::Vec2 joint = pose.rest[b].position;
                // The parent's pivot is the origin of the joint's coordinates, so the edges are
                // measured from there. A 2 by 1 drawing with its pivot at (0.5, 0.25) spans -1 to
                // 1 across and -0.25 to 0.75 upwards. A joint exactly on an edge passes.
                const float left = -p.x * size.x, bottom = -p.y * size.y;
                EXPECT_TRUE(joint.x >= left && joint.x <= left + size.x && joint.y >= bottom &&
                            joint.y <= bottom + size.y)
                    << skin.name << " " << pose.name << ": " << rig.bones[b].name << " at (" << joint.x << ", "
                    << joint.y << ") is outside " << sprite;
            }
        }
    }
}

// One way to spoil a good rig or cat list, with the entry and message that Check must then report.
struct BrokenCatRig {
    const char* name;
    std::function<void(RigData&, CatData&)> breakIt;
    const char* entry;
    const char* message;
};

TEST(CatRig, CheckNamesWhatTheGameMisses) {
    const BrokenCatRig cases[] = {
        {"seat poses swapped", [](RigData& r, CatData&) { std::swap(r.poses[0], r.poses[1]); }, "poses[0]",
         "seat pose 0 must be \"sitting\""},
        {"no eating pose", [](RigData& r, CatData&) { r.poses.erase(r.poses.begin() + r.FindPose("eating3")); }, "poses",
         "missing the eating pose \"eating3\""},
        {"no head", [](RigData& r, CatData&) { r.bones[r.FindBone("head")].name = "face"; }, "bones",
         "missing the bone \"head\""},
        {"no bubble bone", [](RigData& r, CatData&) { r.bones[r.FindBone("bubble")].name = "hat"; }, "bones",
         "missing the bone \"bubble\""},
        {"bubble bone off the head", [](RigData& r, CatData&) { r.bones[r.FindBone("bubble")].parent = r.FindBone("body"); },
         "bones[bubble].parent", "must hang from \"head\""},
        {"a cat without a skin", [](RigData&, CatData& c) { c.data.push_back({"Ghost", 40}); }, "skins",
         "no skin \"41\" for Ghost (cat 40)"},
    };
    for (const auto& c : cases) {
        // Fresh copies for each case keep one breakage from reaching the next and leave the shared
        // content as it was loaded.
        RigData rig = Shipped().content.catRig;
        CatData cats = Shipped().content.catData;
        c.breakIt(rig, cats);
        std::vector<ContentProblem> problems;
        CatRig::Check(rig, cats, problems);
        EXPECT_TRUE(testing::HasProblem(problems, CatRig::kFile, c.entry, c.message)) << c.name;
    }
    // The untouched content must report nothing, which shows that the problems above come from the
    // breakages and not from the shipped data.
    std::vector<ContentProblem> none;
    CatRig::Check(Shipped().content.catRig, Shipped().content.catData, none);
    EXPECT_TRUE(none.empty()) << testing::Describe(none);
}

}  // namespace
}  // namespace catnook
