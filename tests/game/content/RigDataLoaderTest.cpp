/*
 * Feeds a small rig document through ContentReader and ReadRigData, then checks either the rig
 * that comes back or the problems the reader gathered. Rig() builds one valid document; the first
 * test reads it unchanged, and the others damage a fresh copy before reading it. Problems collect
 * in the reader, so a test has to call ReadRigData before it looks at Problems(). The edits reach
 * bones, poses and keys by index, so reordering entries in Rig() changes what the tests break.
 */
#include "game/content/RigDataLoader.h"

#include <functional>

#include <gtest/gtest.h>

#include "game/content/ContentTestSupport.h"

namespace catnook {
namespace {

using testing::FixtureReferences;
using testing::HasProblem;

// Passed to the reader beside the JSON; HasProblem compares it whole with the file named in a
// problem.
constexpr const char* kFile = "rigs/test.json";

// Body with a tail behind it and a head in front; skin "1" draws from folder
// "s" (the fixture sprites s/a, s/b, s/c).
ContentJson Rig() {
    // Several details here carry a check: the tail is listed before its parent, the head starts
    // hidden, two events share 0.25 s, and the last event falls exactly on the pose's end at 0.5
    // s.
    return ContentJson::parse(R"({
      "parts": ["a", "b", "c"],
      "skins": [{"name": "1", "folder": "s"}],
      "bones": [
        {"name": "tail", "parent": "body", "part": "c", "position": [0.5, 0.1], "rotation": -40},
        {"name": "body", "part": "a"},
        {"name": "head", "parent": "body", "part": "b", "position": [0, 0.6], "visible": false}
      ],
      "poses": [
        {"name": "sit", "duration": 4,
         "show": ["body", "head"],
         "bones": {"head": {"position": [0.1, 0.5], "rotation": 10, "part": "c"}},
         "timelines": [
           {"bone": "tail", "curve": "smooth", "rotation": [[0, 0], [2, 10], [4, 0]]},
           {"bone": "head", "part": [[0, "b"], [1, "c"]]},
           {"bone": "body", "scale": [[0, 1, 1], [2, 1, 1.02]]},
           {"bone": "body", "position": [[1, 0, 0.1]]},
           {"bone": "tail", "visible": [[0, true], [3, false]]}
         ]},
        {"name": "jump", "duration": 0.5, "loop": false,
         "events": [[0, "crouch"], [0.25, "leap"], [0.25, "purr"], [0.5, "land"]]}
      ]
    })");
}

// Expected indices follow the order in the JSON: bones are tail 0, body 1, head 2, and parts are a
// 0, b 1, c 2.
TEST(RigDataLoader, ReadsBonesInDrawOrderSkinsAndPoses) {
    const auto refs = FixtureReferences();
    ContentReader reader(kFile, Rig(), refs);
    const engine::RigData rig = ReadRigData(reader);
    ASSERT_TRUE(reader.Problems().empty()) << testing::Describe(reader.Problems());

    // ASSERT rather than EXPECT for sizes, because the lines after it index into the vector.
    ASSERT_EQ(rig.bones.size(), 3u);
    EXPECT_EQ(rig.bones[0].name, "tail");
    EXPECT_EQ(rig.bones[0].parent, 1) << "a parent may come later in draw order";
    EXPECT_EQ(rig.bones[1].parent, -1);
    EXPECT_EQ(rig.setup[0].position, engine::Vec2(0.5f, 0.1f));
    EXPECT_FLOAT_EQ(rig.setup[0].rotation, -40);
    EXPECT_EQ(rig.setup[2].part, 1);
    EXPECT_FALSE(rig.setup[2].visible);
    ASSERT_EQ(rig.skins.size(), 1u);
    // One sprite for each part, in the order of the parts: folder "s" and part "a" give "s/a".
    EXPECT_EQ(rig.skins[0].sprites, (std::vector<std::string>{"s/a", "s/b", "s/c"}));

    ASSERT_EQ(rig.poses.size(), 2u);
    const engine::RigPose& sit = rig.poses[0];
    EXPECT_TRUE(sit.loop);
    EXPECT_FLOAT_EQ(sit.duration, 4);
    EXPECT_FALSE(sit.rest[0].visible) << "\"show\" hides what it leaves out";
    // The head is hidden in the set-up, so it can be visible here only because "show" lists it.
    EXPECT_TRUE(sit.rest[2].visible);
    EXPECT_EQ(sit.rest[2].position, engine::Vec2(0.1f, 0.5f));
    EXPECT_FLOAT_EQ(sit.rest[2].rotation, 10);
    // The pose swaps the head from part b (1) to part c (2); the set-up value checked above stays
    // 1.
    EXPECT_EQ(sit.rest[2].part, 2);
    EXPECT_EQ(sit.rest[0].position, rig.setup[0].position) << "what a pose leaves alone keeps the set-up";
    ASSERT_EQ(sit.timelines.size(), 5u);
    EXPECT_EQ(sit.timelines[0].property, engine::RigProperty::Rotation);
    EXPECT_EQ(sit.timelines[0].curve, engine::RigCurve::Smooth);
    // The key [1, "c"] holds a part name in the JSON and an index once read.
    EXPECT_EQ(sit.timelines[1].keys[1].part, 2);
    EXPECT_EQ(sit.timelines[2].keys[1].value, engine::Vec2(1, 1.02f));
    EXPECT_EQ(sit.timelines[3].property, engine::RigProperty::Position);
    EXPECT_FALSE(sit.timelines[4].keys[1].visible);
    EXPECT_FALSE(rig.poses[1].loop);
    EXPECT_EQ(rig.poses[1].rest[2].visible, false) << "no \"show\": the set-up's visibility";
    EXPECT_TRUE(sit.events.empty());
    const std::vector<engine::RigEvent>& events = rig.poses[1].events;
    ASSERT_EQ(events.size(), 4u) << "the start, a shared moment and the very end all count";
    EXPECT_FLOAT_EQ(events[0].time, 0);
    // Leap and purr both fall at 0.25 s, so only their listed order tells which comes first.
    EXPECT_EQ(events[1].name, "leap");
    EXPECT_EQ(events[2].name, "purr");
    EXPECT_FLOAT_EQ(events[3].time, 0.5f);
    EXPECT_EQ(events[3].name, "land");
}

// One way to damage Rig(). The entry must match the problem's entry exactly, while the message may
// be just a fragment of the text, such as "own ancestor".
struct BrokenRig {
    const char* name;
    std::function<void(ContentJson&)> breakIt;
    const char* entry;
    const char* message;
};

// Returns a reference into j, so writes through it change the caller's document. It reaches the
// sit pose; cases for jump go through poses[1] themselves.
ContentJson& Pose(ContentJson& j) { return j["poses"][0]; }

TEST(RigDataLoader, BrokenRigsNameFileAndEntry) {
    // Entry paths use a name where there is one to trust and an index where the name itself is at
    // fault: bones[body].part, but bones[2].name for a repeated name. In skins[1] the 1 is the
    // skin's name, since the only skin has index 0. Key times must rise strictly, so a second key
    // at 0 s is a problem, whereas events may share a time and fail only when one goes back, as
    // 0.1 s after 0.25 s does.
    const BrokenRig cases[] = {
        {"unknown part of a bone", [](ContentJson& j) { j["bones"][1]["part"] = "wing"; },
         "bones[body].part", "unknown part \"wing\""},
        {"unknown part in a key", [](ContentJson& j) { Pose(j)["timelines"][1]["part"][1][1] = "wing"; },
         "poses[sit].timelines[1].part[1][1]", "unknown part \"wing\""},
        {"missing sprite of a skin", [](ContentJson& j) { j["skins"][0]["folder"] = "t"; },
         "skins[1]", "missing sprite \"t/a\" for part \"a\""},
        {"unknown parent", [](ContentJson& j) { j["bones"][0]["parent"] = "bottom"; },
         "bones[tail].parent", "unknown bone \"bottom\""},
        {"parent cycle", [](ContentJson& j) { j["bones"][1]["parent"] = "head"; },
         "bones[body].parent", "own ancestor (body -> head -> body)"},
        {"own parent", [](ContentJson& j) { j["bones"][2]["parent"] = "head"; },
         "bones[head].parent", "own ancestor"},
        {"bone twice", [](ContentJson& j) { j["bones"][2]["name"] = "tail"; },
         "bones[2].name", "bone \"tail\" is listed twice"},
        {"pose shows a missing bone", [](ContentJson& j) { Pose(j)["show"][1] = "nose"; },
         "poses[sit].show[1]", "unknown bone \"nose\""},
        {"pose moves a missing bone", [](ContentJson& j) { Pose(j)["bones"]["nose"] = {{"rotation", 4}}; },
         "poses[sit].bones.nose", "unknown bone \"nose\""},
        {"timeline on a missing bone", [](ContentJson& j) { Pose(j)["timelines"][0]["bone"] = "nose"; },
         "poses[sit].timelines[0].bone", "unknown bone \"nose\""},
        {"keys out of order",
         [](ContentJson& j) { Pose(j)["timelines"][0]["rotation"] = {{0, 0}, {3, 10}, {2, 0}}; },
         "poses[sit].timelines[0].rotation[2]", "keys out of order: 2 s does not come after 3 s"},
        {"two keys at one time", [](ContentJson& j) { Pose(j)["timelines"][0]["rotation"][1][0] = 0; },
         "poses[sit].timelines[0].rotation[1]", "keys out of order"},
        {"key after the end", [](ContentJson& j) { Pose(j)["timelines"][0]["rotation"][2][0] = 4.5; },
         "poses[sit].timelines[0].rotation[2]", "key at 4.5 s is outside the pose (0 to 4 s)"},
        {"key of the wrong shape", [](ContentJson& j) { Pose(j)["timelines"][2]["scale"][1] = {2, 1}; },
         "poses[sit].timelines[2].scale[1]", "expected a key [time, x, y]"},
        {"two properties in one timeline", [](ContentJson& j) { Pose(j)["timelines"][0]["scale"] = {{0, 1, 1}}; },
         "poses[sit].timelines[0]", "a timeline moves one property"},
        {"timeline without keys", [](ContentJson& j) { Pose(j)["timelines"][0].erase("rotation"); },
         "poses[sit].timelines[0]", "needs its keys"},
        {"unknown curve", [](ContentJson& j) { Pose(j)["timelines"][0]["curve"] = "bouncy"; },
         "poses[sit].timelines[0].curve", "unknown curve \"bouncy\""},
        {"pose of no length", [](ContentJson& j) { j["poses"][1]["duration"] = 0; },
         "poses[jump].duration", "longer than 0 s"},
        {"pose twice", [](ContentJson& j) { j["poses"][1]["name"] = "sit"; },
         "poses[1]", "pose \"sit\" is listed twice"},
        {"event after the end", [](ContentJson& j) { j["poses"][1]["events"][3][0] = 0.6; },
         "poses[jump].events[3]", "event at 0.6 s is outside the pose (0 to 0.5 s)"},
        {"event before the start", [](ContentJson& j) { j["poses"][1]["events"][0][0] = -0.1; },
         "poses[jump].events[0]", "outside the pose"},
        {"events out of order", [](ContentJson& j) { j["poses"][1]["events"][2][0] = 0.1; },
         "poses[jump].events[2]", "events out of order: 0.1 s comes before 0.25 s"},
        {"event without a time", [](ContentJson& j) { j["poses"][1]["events"][1] = {"leap"}; },
         "poses[jump].events[1]", "expected an event [time, name]"},
        {"event without a name", [](ContentJson& j) { j["poses"][1]["events"][1][1] = ""; },
         "poses[jump].events[1][1]", "an event needs a name"},
        {"misspelt field", [](ContentJson& j) { Pose(j)["loops"] = true; }, "poses[sit].loops", "unknown field"},
    };
    // Holds no sprite under "t/", which the missing sprite case depends on.
    const auto refs = FixtureReferences();
    for (const BrokenRig& c : cases) {
        // A new document for each case, so one case's damage cannot reach the next.
        ContentJson json = Rig();
        c.breakIt(json);
        ContentReader reader(kFile, json, refs);
        ReadRigData(reader);
        // Asks only that the expected problem is among those reported; a case may cause others as
        // well. EXPECT lets the remaining cases run after a failure.
        EXPECT_TRUE(HasProblem(reader.Problems(), kFile, c.entry, c.message)) << c.name;
    }
}

// Damages both poses, each in a different place, to show that reading goes on after the first
// problem.
TEST(RigDataLoader, OneBrokenPoseDoesNotHideTheOthers) {
    ContentJson json = Rig();
    Pose(json)["timelines"][0]["bone"] = "nose";
    json["poses"][1]["duration"] = -1;
    const auto refs = FixtureReferences();
    ContentReader reader(kFile, json, refs);
    const auto rig = ReadRigData(reader);
    // Exactly two, so neither fault may set off further reports: the timeline without a known bone
    // adds nothing about its keys, and the length of -1 s adds nothing about jump's events, though
    // their times run from 0 to 0.5 s.
    EXPECT_EQ(reader.Problems().size(), 2u) << testing::Describe(reader.Problems());
    EXPECT_EQ(rig.FindPose("sit"), 0) << "the pose reads on past its broken timeline";
}

}  // namespace
}  // namespace catnook
