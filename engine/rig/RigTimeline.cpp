/*
 * Applies one timeline to a bone's pose: FindSpan picks the two keys around the time, then Apply
 * blends them and adds, multiplies or replaces the property.
 */
#include "engine/rig/RigTimeline.h"

#include <algorithm>

#include "engine/anim/Ease.h"

namespace engine {
namespace {

struct Span {
    const RigKey* from;
    const RigKey* to;
    float fraction;
};

// Needs at least one key. A key at exactly `time` already counts as passed. In a 1 s loop with
// keys at 0.2 and 0.8 the wrap gap is 0.4, so time 0.9 gives fraction 0.25 and time 0.1 gives
// 0.75.
Span FindSpan(const std::vector<RigKey>& keys, float time, float duration, bool loop) {
    const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                       [](float t, const RigKey& key) { return t < key.time; });
    const RigKey& first = keys.front();
    const RigKey& last = keys.back();
    if (next == keys.begin() || next == keys.end()) {
        if (!loop) return next == keys.begin() ? Span{&first, &first, 0} : Span{&last, &last, 0};
        // Across the wrap: from the last key to the first key of the next pass.
        const float gap = first.time + duration - last.time;
        const float since = next == keys.end() ? time - last.time : time + duration - last.time;
        // The gap is 0 when keys sit at both 0 and the duration.
        return {&last, &first, gap > 0 ? since / gap : 1.0f};
    }
    const RigKey& before = *(next - 1);
    // Strictly increasing key times keep this divisor above 0.
    return {&before, &*next, (time - before.time) / (next->time - before.time)};
}

}  // namespace

void RigTimeline::Apply(float time, float duration, bool loop, RigBonePose& pose) const {
    if (keys.empty()) return;
    const Span span = FindSpan(keys, time, duration, loop);
    const float f = curve == RigCurve::Smooth ? Evaluate(Ease::InOutSine, span.fraction) : span.fraction;
    const Vec2 value = Vec2::Lerp(span.from->value, span.to->value, f);
    switch (property) {
        case RigProperty::Rotation: pose.rotation += value.x; break;
        case RigProperty::Position: pose.position += value; break;
        case RigProperty::Scale: pose.scale = {pose.scale.x * value.x, pose.scale.y * value.y}; break;
        // Steps with the earlier key, so a loop shows its last key's part until the first key's
        // time comes.
        case RigProperty::Part: pose.part = span.from->part; break;
        case RigProperty::Visible: pose.visible = span.from->visible; break;
    }
}

}  // namespace engine
