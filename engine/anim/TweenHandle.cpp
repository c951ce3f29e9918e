/*
 * Turns handle calls into changes on tweens that the manager owns. Each call looks its tween up
 * again by id through Get, so a handle holds no tween pointer that could dangle. The sequence
 * calls work out a start time from the timeline so far; tweens given as parts then go through the
 * manager's Adopt, while gaps and callbacks are made here and inserted directly.
 */
#include "engine/anim/TweenHandle.h"

#include "engine/anim/PropertyTween.h"
#include "engine/anim/Sequence.h"
#include "engine/anim/TweenManager.h"

namespace engine {

Tween* TweenHandle::Get() const {
    if (!manager_ || id_ == 0) return nullptr;
    Tween* t = manager_->Find(id_);
    return t && t->Alive() ? t : nullptr;
}

bool TweenHandle::IsActive() const { return Get() != nullptr; }

TweenHandle& TweenHandle::SetEase(Ease ease) {
    if (Tween* t = Get()) t->ease = ease;
    return *this;
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
    if (Tween* t = Get(); t && !t->Started()) t->delay = seconds;
    return *this;
}

TweenHandle& TweenHandle::SetUnscaled(bool unscaled) {
    if (Tween* t = Get()) t->unscaled = unscaled;
    return *this;
}

TweenHandle& TweenHandle::SetLoops(int loops, LoopType type) {
    if (Tween* t = Get()) {
        // Zero counts as one play, and any negative number is stored as -1.
        t->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
        t->loopType = type;
    }
    return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> callback) {
    if (Tween* t = Get()) t->onComplete = std::move(callback);
    return *this;
}

TweenHandle& TweenHandle::OnUpdate(std::function<void()> callback) {
    if (Tween* t = Get()) t->onUpdate = std::move(callback);
    return *this;
}

TweenHandle& TweenHandle::SetTarget(const void* target) {
    if (Tween* t = Get()) t->target = target;
    return *this;
}

TweenHandle& TweenHandle::LinkTo(const GameObject& object) {
    if (Tween* t = Get()) t->link = &object;
    return *this;
}

void TweenHandle::Kill(bool complete) {
    Tween* t = Get();
    if (!t) return;
    if (complete) t->Complete();
    // This only marks the tween. The manager frees it after a tick, so a callback can kill its own
    // tween without destroying the function being run.
    t->MarkKilled();
}

SequenceHandle& SequenceHandle::Insert(float at, TweenHandle part) {
    if (manager_ && Get()) manager_->Adopt(id_, part.Id(), at);
    return *this;
}

SequenceHandle& SequenceHandle::Append(TweenHandle part) { return Insert(Duration(), part); }

SequenceHandle& SequenceHandle::Join(TweenHandle part) {
    // LastStart includes the last part's delay: after a part placed at 2 with delay 0.5, the
    // joined one is placed at 2.5.
    auto* s = dynamic_cast<Sequence*>(Get());
    return Insert(s ? s->LastStart() : 0, part);
}

SequenceHandle& SequenceHandle::AppendInterval(float seconds) {
    if (auto* s = dynamic_cast<Sequence*>(Get()); s && !s->Started() && seconds > 0) {
        auto gap = std::make_unique<PropertyTween>();
        gap->duration = seconds;
        // The gap counts as a part, so a Join right after it starts where the gap starts.
        s->Insert(s->duration, std::move(gap));
    }
    return *this;
}

SequenceHandle& SequenceHandle::InsertCallback(float at, std::function<void()> callback) {
    if (auto* s = dynamic_cast<Sequence*>(Get()); s && !s->Started()) {
        // A part without length is at its end as soon as it begins, so Render fires onComplete in
        // the step where the clock reaches `at`.
        auto call = std::make_unique<PropertyTween>();
        call->onComplete = std::move(callback);
        s->Insert(at, std::move(call));
    }
    return *this;
}

SequenceHandle& SequenceHandle::AppendCallback(std::function<void()> callback) {
    return InsertCallback(Duration(), std::move(callback));
}

float SequenceHandle::Duration() const {
    const auto* s = dynamic_cast<const Sequence*>(Get());
    return s ? s->duration : 0;
}

}  // namespace engine
