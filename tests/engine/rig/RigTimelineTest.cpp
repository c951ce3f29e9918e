/*
 * Checks RigTimeline::Apply by itself, with no figure or world. Apply samples the timeline at a
 * moment of a pose and changes the given RigBonePose in place, so a test sets the rest values
 * first and reads the same pose afterwards. Rotation and position add to the rest, scale
 * multiplies it, part and visibility replace it. The loop flag decides what happens outside the
 * keys: blend or step across the wrap, or hold the nearest key.
 */
#include "engine/rig/RigTimeline.h"

#include <gtest/gtest.h>

namespace engine::test {
namespace {

// Each pair is a time in seconds and an angle, which goes into the first number of the key's
// value.
RigTimeline Rotation(std::vector<std::pair<float, float>> keys, RigCurve curve = RigCurve::Linear) {
    RigTimeline t;
    t.property = RigProperty::Rotation;
    t.curve = curve;
    for (auto [time, degrees] : keys) t.keys.push_back({time, {degrees, 0}});
    return t;
}

// Starts from a new pose on each call, so samples do not add up.
float RotationAt(const RigTimeline& t, float time, float duration, bool loop, float rest = 0) {
    RigBonePose pose;
    pose.rotation = rest;
    t.Apply(time, duration, loop, pose);
    return pose.rotation;
}

struct Sample {
    const char* what;
    float time;
    bool loop;
    float want;
};

TEST(RigTimeline, RotationBetweenAroundAndAcrossTheWrap) {
    // Keys at 1 s (0°) and 3 s (20°) of a 4 s pose.
    const RigTimeline t = Rotation({{1, 0}, {3, 20}});
    // Across the wrap the gap runs from 3 s to 5 s. 3.5 s is a quarter in, so 15; 0.5 s counts as
    // 4.5 s, three quarters in, so 5; 0 s counts as 4 s, halfway, so 10.
    const Sample samples[] = {
        {"between keys", 2, false, 10},
        {"on a key", 3, false, 20},
        {"before the first key, once: holds it", 0.5f, false, 0},
        {"after the last key, once: holds it", 4, false, 20},
        // Looping: last key (3 s, 20°) blends to the first key of the next pass (5 s, 0°).
        {"after the last key, looping", 3.5f, true, 15},
        {"before the first key, looping", 0.5f, true, 5},
        {"at the very start, looping", 0, true, 10},
    };
    for (const Sample& s : samples) EXPECT_NEAR(RotationAt(t, s.time, 4, s.loop), s.want, 1e-4f) << s.what;
}

TEST(RigTimeline, AddsToScalesAndReplacesTheRestValues) {
    RigBonePose pose;
    pose.rotation = 30;
    pose.position = {1, 2};
    pose.scale = {2, 2};
    pose.part = 4;
    RigTimeline rotation = Rotation({{0, 10}});
    RigTimeline position{0, RigProperty::Position, RigCurve::Linear, {{0, {0.5f, -1}}}};
    RigTimeline scale{0, RigProperty::Scale, RigCurve::Linear, {{0, {1, 1.5f}}}};
    RigTimeline part{0, RigProperty::Part, RigCurve::Linear, {{0, {}, 7}}};
    RigTimeline visible{0, RigProperty::Visible, RigCurve::Linear, {{0, {}, -1, false}}};
    // Single keys hold at every time, so 0.5 s gives their plain values: 30 + 10, (1 + 0.5, 2 - 1)
    // and (2 x 1, 2 x 1.5).
    for (const RigTimeline* t : {&rotation, &position, &scale, &part, &visible}) t->Apply(0.5f, 1, true, pose);
    EXPECT_FLOAT_EQ(pose.rotation, 40);
    EXPECT_EQ(pose.position, Vec2(1.5f, 1));
    EXPECT_EQ(pose.scale, Vec2(2, 3));
    EXPECT_EQ(pose.part, 7);
    EXPECT_FALSE(pose.visible);
}

TEST(RigTimeline, PartKeysStepAndWrapToTheLastKey) {
    RigTimeline eyes{0, RigProperty::Part, RigCurve::Linear, {{1, {}, 1}, {1.2f, {}, 2}}};
    auto partAt = [&](float time, bool loop) {
        RigBonePose pose;
        eyes.Apply(time, 3, loop, pose);
        return pose.part;
    };
    EXPECT_EQ(partAt(1.1f, true), 1) << "no blend between sprites";
    EXPECT_EQ(partAt(1.19f, true), 1);
    EXPECT_EQ(partAt(1.2f, true), 2);
    EXPECT_EQ(partAt(0.5f, true), 2) << "a loop starts where its last key left it";
    EXPECT_EQ(partAt(0.5f, false), 1) << "played once it holds its first key";
}

TEST(RigTimeline, SmoothCurveEasesInAndOutBetweenTheSameEnds) {
    const RigTimeline smooth = Rotation({{0, 0}, {2, 10}}, RigCurve::Smooth);
    EXPECT_NEAR(RotationAt(smooth, 0, 2, false), 0, 1e-4f);
    EXPECT_NEAR(RotationAt(smooth, 1, 2, false), 5, 1e-4f);
    // A straight blend would give exactly 1 at a tenth of the way, so anything below it shows the
    // easing.
    EXPECT_LT(RotationAt(smooth, 0.2f, 2, false), 1.0f) << "slow out of the first key";
    EXPECT_NEAR(RotationAt(smooth, 2, 2, false), 10, 1e-4f);
}

}  // namespace
}  // namespace engine::test
