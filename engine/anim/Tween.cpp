/*
 * Carries a tween through its delay and loops to its end. Advance uses up the delay, calls Begin
 * once, then renders a point in the current loop or ends through RenderEnd and Finish; Complete
 * takes that same end path at once.
 */
#include "engine/anim/Tween.h"

#include <cmath>

namespace engine {

void Tween::Advance(float dt) {
    if (!Alive()) return;
    if (delayLeft_ < 0) delayLeft_ = delay > 0 ? delay : 0;
    if (delayLeft_ > 0) {
        delayLeft_ -= dt;
        if (delayLeft_ > 0) return;
        // Time beyond the delay is kept: with 0.1 left and a dt of 0.25, the tween starts 0.15 in.
        dt = -delayLeft_;
        delayLeft_ = 0;
    }
    if (!started_) {
        started_ = true;
        Begin();
        if (!Alive()) return;
    }
    elapsed_ += dt;
    if (duration <= 0 || (loops >= 0 && elapsed_ >= static_cast<double>(duration) * loops)) {
        RenderEnd();
        Finish();
        return;
    }
    const int index = static_cast<int>(std::floor(elapsed_ / duration));
    if (index != loopIndex_) {
        loopIndex_ = index;
        OnLoop();
    }
    float local = static_cast<float>(elapsed_ - static_cast<double>(index) * duration);
    // With duration 2 and 2.5 elapsed, index is 1 and local 0.5, which a yoyo shows as 1.5.
    if (loopType == LoopType::Yoyo && index % 2 == 1) local = duration - local;
    Render(local);
    if (Alive() && onUpdate) onUpdate();
}

void Tween::Complete() {
    if (!Alive()) return;
    if (!started_) {
        started_ = true;
        Begin();
        if (!Alive()) return;
    }
    RenderEnd();
    Finish();
}

void Tween::RenderEnd() {
    // A yoyo with an even number of loops ends where it began.
    const int last = loops > 0 ? loops - 1 : loopIndex_;
    if (last != loopIndex_) {
        loopIndex_ = last;
        OnLoop();
    }
    Render(loopType == LoopType::Yoyo && last % 2 == 1 ? 0 : duration);
}

void Tween::Finish() {
    if (!Alive()) return;
    // Set before the callbacks, so a Kill from inside them finds the tween no longer alive and
    // cannot run onComplete twice.
    finished_ = true;
    if (onUpdate) onUpdate();
    if (onComplete) onComplete();
}

}  // namespace engine
