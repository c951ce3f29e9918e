/*
 * Checks how visitors, their places on the porch, their walking paths and their seats in the
 * lounge are read and validated. The visitor list comes first, because porch entries and seats
 * refer to its visitors and poses and are checked against it. Rigs come from a small in-memory
 * source in place of files. As with other content, faults do not stop a read; they are collected
 * as problems with a file, an entry path and a message, and the tests look for those.
 */
#include "game/pets/VisitorContentLoader.h"

#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "game/areas/AreaVisualData.h"
#include "game/content/ContentTestSupport.h"

namespace catnook {
namespace {

using testing::FixtureReferences;
using testing::HasProblem;

// A rig with the one pose "idle"; any other rig name is unreadable.
VisitorRigSource IdleRigs() {
    auto rig = std::make_shared<engine::RigData>();
    rig->poses.push_back({});
    rig->poses.back().name = "idle";
    // The lambda holds a share of the rig, which keeps it alive after this function returns. Each
    // call with the known name gives the same pointer, and the test that compares portrait and
    // figure relies on that.
    return [rig](const std::string& name) -> std::shared_ptr<const engine::RigData> {
        return name == "visitors/any" ? rig : nullptr;
    };
}

// The extra braces around the pose matter: a braced list of key and value pairs becomes a JSON
// object, and one more level makes assetConfigs a list holding that single object. With one pose,
// 0 is the only valid state index for these visitors.
ContentJson Visitor(int type) {
    return {{"visitorName", "Visitor " + std::to_string(type)},
            {"type", type},
            {"probabilityAppear", 0.2},
            {"rig", "visitors/any"},
            {"assetConfigs",
             {{{"asset", "idle"}, {"notificationPos", {0, 1.5}}, {"colliderPivot", {0, 0.6}}, {"colliderSize", {1, 1.2}},
               {"reward", 30}, {"probabilityReward", 0.5}}}},
            {"avt", {{"asset", "visitors/any"}, {"position", {0, 10}}, {"scaleSize", 1.2}}},
            {"clip", {{"isHasClip", true}, {"clipType", "bear"}}}};
}

// Entry k has type k, because the reader requires the list to be complete and in the order of the
// types.
ContentJson Visitors() {
    ContentJson list = ContentJson::array();
    for (int k = 0; k < kVisitorTypeCount; ++k) list.push_back(Visitor(k));
    return {{"visitorInfos", list}};
}

TEST(VisitorContentLoader, ReadsEveryVisitorByTypeWithItsRigAndPoses) {
    const auto refs = FixtureReferences();
    ContentReader reader("pets/visitors.json", Visitors(), refs);
    const VisitorData data = ReadVisitorData(reader, IdleRigs());
    EXPECT_TRUE(reader.Problems().empty()) << testing::Describe(reader.Problems());
    ASSERT_EQ(data.visitorInfos.size(), static_cast<size_t>(kVisitorTypeCount));
    const VisitorInfo* seal = data.Find(VisitorType::SeaLion);
    ASSERT_NE(seal, nullptr);
    EXPECT_EQ(seal->type, VisitorType::SeaLion);
    EXPECT_NE(seal->rig, nullptr);
    EXPECT_EQ(seal->clip.clipType, ClipType::bear);
    // Compares pointers and not contents: both name the same rig, so they must share one object.
    EXPECT_EQ(seal->avt.asset, seal->rig);  // the portrait shares the figure's rig
    EXPECT_EQ(seal->avt.position, (engine::Vec2{0, 10}));
    EXPECT_FLOAT_EQ(seal->avt.scaleSize, 1.2f);
    const VisitorSkinAsset* pose = data.Pose(VisitorType::SeaLion, 0);
    ASSERT_NE(pose, nullptr);
    EXPECT_EQ(pose->reward, 30);
    EXPECT_EQ(pose->colliderSize, (engine::Vec2{1, 1.2f}));
    // There is a single pose, so the index just past it and a negative one both give null.
    EXPECT_EQ(data.Pose(VisitorType::SeaLion, 1), nullptr);
    EXPECT_EQ(data.Pose(VisitorType::SeaLion, -1), nullptr);
}

TEST(VisitorContentLoader, NamesTheEntryOfEachFault) {
    // `edit` damages a valid document in place; `entry` and `message` describe the problem that
    // must follow.
    struct Case {
        const char* what;
        std::function<void(ContentJson&)> edit;
        std::string entry;
        std::string message;
    };
    // Most cases damage a different visitor, so the number in the path also proves that the right
    // entry is blamed. Swapping the first two puts type 1 at position 0, where Bear is expected.
    // Erasing position 14 removes the last of fifteen and leaves 14.
    const Case cases[] = {
        {"out of order", [](ContentJson& d) { std::swap(d["visitorInfos"][0], d["visitorInfos"][1]); },
         "visitorInfos[0].type", "must be the visitor Bear"},
        {"one missing", [](ContentJson& d) { d["visitorInfos"].erase(14); }, "visitorInfos", "found 14"},
        {"unknown pose", [](ContentJson& d) { d["visitorInfos"][2]["assetConfigs"][0]["asset"] = "dance"; },
         "visitorInfos[2].assetConfigs[0].asset", "no pose \"dance\""},
        {"unreadable rig", [](ContentJson& d) { d["visitorInfos"][3]["rig"] = "visitors/none"; },
         "visitorInfos[3].rig", "rigs/visitors/none.json"},
        {"chance above 1", [](ContentJson& d) { d["visitorInfos"][4]["assetConfigs"][0]["probabilityReward"] = 1.5; },
         "visitorInfos[4].assetConfigs[0].probabilityReward", "within 0..1"},
        {"flat tap box", [](ContentJson& d) { d["visitorInfos"][5]["assetConfigs"][0]["colliderSize"] = {1, 0}; },
         "visitorInfos[5].assetConfigs[0].colliderSize", "above 0"},
        {"no poses", [](ContentJson& d) { d["visitorInfos"][6]["assetConfigs"] = ContentJson::array(); },
         "visitorInfos[6].assetConfigs", "at least one pose"},
        {"clip without type", [](ContentJson& d) { d["visitorInfos"][7]["clip"].erase("clipType"); },
         "visitorInfos[7].clip", "needs its clipType"},
        {"unknown clip", [](ContentJson& d) { d["visitorInfos"][8]["clip"]["clipType"] = "roar"; },
         "visitorInfos[8].clip.clipType", "unknown ClipType \"roar\""},
        {"unreadable portrait rig", [](ContentJson& d) { d["visitorInfos"][9]["avt"]["asset"] = "visitors/none"; },
         "visitorInfos[9].avt.asset", "rigs/visitors/none.json"},
    };
    const auto refs = FixtureReferences();
    for (const Case& c : cases) {
        // All cases share the same check, so the trace is what tells in a failure message which
        // one went wrong.
        SCOPED_TRACE(c.what);
        // Built anew for each case, so that one case's damage does not carry over into the next.
        ContentJson doc = Visitors();
        c.edit(doc);
        ContentReader reader("pets/visitors.json", doc, refs);
        ReadVisitorData(reader, IdleRigs());
        EXPECT_TRUE(HasProblem(reader.Problems(), "pets/visitors.json", c.entry, c.message));
    }
}

TEST(VisitorContentLoader, ReadsPorchEntriesAndWalksAndChecksThem) {
    const auto refs = FixtureReferences();
    ContentReader visitorsReader("pets/visitors.json", Visitors(), refs);
    // Read before the porch, whose stateIndex values are checked against the poses loaded here.
    const VisitorData visitors = ReadVisitorData(visitorsReader, IdleRigs());

    ContentReader porchReader("pets/visitor_porch.json", ContentJson::parse(R"({"infos": [
        {"type": "Monkey", "stateIndex": 0, "areaType": 0, "position": [-5, -3], "orderLayer": 40, "probabilityAppear": 0.2},
        {"type": "Mouse", "stateIndex": 3, "areaType": 1, "position": [-6, -2], "probabilityAppear": 0.3,
         "clip": {"isHasClip": false}}]})"), refs);
    const VisitorInPorch porch = ReadVisitorInPorch(porchReader, visitors);
    // The Mouse asks for state 3 while each visitor here has one pose. The entry is reported, and
    // the Monkey before it is still read in full.
    EXPECT_TRUE(HasProblem(porchReader.Problems(), "pets/visitor_porch.json", "infos[1].stateIndex", "has no pose 3"));
    const VisitorInPorchInfo* monkey = porch.Find(VisitorType::Monkey);
    ASSERT_NE(monkey, nullptr);
    EXPECT_EQ(monkey->position, (engine::Vec2{-5, -3}));
    EXPECT_EQ(monkey->orderLayer, 40);
    // Bear is a known visitor but has no porch entry, so the lookup gives null.
    EXPECT_EQ(porch.Find(VisitorType::Bear), nullptr);

    ContentReader pathsReader("pets/move_paths.json", ContentJson::parse(R"({
        "monkeyMovePath": {"paths": [[0, 0], [1, 0]], "timeMove": 7},
        "hamsterPath": {"paths": [[0, 0]], "timeMove": 0, "loopCount": 1}})"), refs);
    const MovePathData paths = ReadMovePathData(pathsReader);
    EXPECT_EQ(paths.monkeyMovePath.paths.size(), 2u);
    EXPECT_FLOAT_EQ(paths.monkeyMovePath.timeMove, 7);
    // A single point is no walk, and a time of 0 is refused as well. Both faults of the one path
    // are reported, so the reader goes on after the first.
    EXPECT_TRUE(HasProblem(pathsReader.Problems(), "pets/move_paths.json", "hamsterPath.paths", "at least two points"));
    EXPECT_TRUE(HasProblem(pathsReader.Problems(), "pets/move_paths.json", "hamsterPath.timeMove", "more than 0"));
    // Exactly two problems: the Monkey's path, with two points and a time of 7, adds none.
    EXPECT_EQ(pathsReader.Problems().size(), 2u);
}

TEST(VisitorContentLoader, ASeatMustAskForAPoseItsVisitorHas) {
    const auto refs = FixtureReferences();
    ContentReader reader("pets/visitors.json", Visitors(), refs);
    const VisitorData visitors = ReadVisitorData(reader, IdleRigs());
    MainHomeData lounge;
    // The sofa is at position 2 and the two entries before it have no seats, so they must add no
    // problems.
    lounge.data.resize(3);
    lounge.data[2].type = LoungeItemType::Sofa;
    VisitorPosition seats;
    // The third value is the state index. Bear asks for pose 0, which exists; Sloth asks for pose
    // 1, one past the end.
    seats.states = {{true, VisitorType::Bear, 0, {0, 0}, 0}, {true, VisitorType::Sloth, 1, {0, 0}, 0}};
    // The empty position in front makes the faulty one number 1, so the path has to carry the real
    // position.
    lounge.data[2].visitorPositions = {VisitorPosition{}, seats};
    std::vector<ContentProblem> problems;
    CheckVisitorSeats("areas/lounge.json", lounge, visitors, problems);
    ASSERT_EQ(problems.size(), 1u) << testing::Describe(problems);
    // The furniture is named by its kind, Sofa, and not by its place in the list, 2, while seats
    // and states are numbered from 0.
    EXPECT_TRUE(HasProblem(problems, "areas/lounge.json", "data[Sofa].visitorPositions[1].states[1].stateIndex",
                           "the Sloth has no pose 1"));
}

}  // namespace
}  // namespace catnook
