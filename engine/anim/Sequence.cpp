/*
 * Plays child tweens on one shared clock: Insert places each part and stretches the duration to
 * hold it, and Render turns the sequence's time into each part's own, beginning and completing
 * parts as the clock reaches them.
 */
#include "engine/anim/Sequence.h"

#include <algorithm>

namespace engine {

void Sequence::Insert(float at, std::unique_ptr<Tween> part) {
    at = std::max(0.0f, at) + std::max(0.0f, part->delay);
    lastStart_ = at;
    // A part at 1 with delay 0.5 and duration 2 starts at 1.5 and needs a sequence of at least
    // 3.5.
    duration = std::max(duration, at + std::max(0.0f, part->duration));
    parts_.push_back({at, std::move(part)});
}

bool Sequence::DependsOn(const GameObject* object) const {
    if (Tween::DependsOn(object)) return true;
    return std::any_of(parts_.begin(), parts_.end(), [object](const Part& p) { return p.tween->DependsOn(object); });
}

void Sequence::Render(float localTime) {
    for (Part& part : parts_) {
        if (!Alive()) return;  // a part's callback killed the sequence
        if (localTime < part.start && !part.begun) continue;
        if (!part.begun) {
            part.begun = true;
            part.tween->Begin();
        }
        const float length = std::max(0.0f, part.tween->duration);
        const float local = std::clamp(localTime - part.start, 0.0f, length);
        part.tween->Render(local);
        if (part.tween->onUpdate) part.tween->onUpdate();
        if (!part.done && local >= length) {
            part.done = true;
            if (part.tween->onComplete) part.tween->onComplete();
        }
    }
}

void Sequence::OnLoop() {
    // `begun` stays set, so Begin is not called again and every loop replays from the start values
    // first read.
    for (Part& part : parts_) part.done = false;
}

}  // namespace engine
