#pragma once

#include <cstdint>
#include <functional>

#include "engine/anim/Ease.h"
#include "engine/anim/Tween.h"

namespace engine {

class TweenManager;

// Names one tween of a TweenManager. Copyable and cheap; once the tween has
// ended or been killed every call is a harmless no-op and IsActive is false.
// Settings are meant for the frame the tween is made in:
//   tweens.Scale(obj, 1.1f, 0.2f).SetEase(Ease::OutBack).OnComplete([] { ... });
class TweenHandle {
public:
    TweenHandle() = default;
    TweenHandle(TweenManager* manager, uint64_t id) : manager_(manager), id_(id) {}

    uint64_t Id() const { return id_; }
    // Still running (or waiting for its delay).
    bool IsActive() const;

    TweenHandle& SetEase(Ease ease);
    TweenHandle& SetDelay(float seconds);
    // Run on real time, unaffected by the time scale.
    TweenHandle& SetUnscaled(bool unscaled = true);
    // loops: how many times to play; -1 for ever.
    TweenHandle& SetLoops(int loops, LoopType type = LoopType::Restart);
    TweenHandle& OnComplete(std::function<void()> callback);
    TweenHandle& OnUpdate(std::function<void()> callback);
    // The key TweenManager::KillTarget finds it by.
    TweenHandle& SetTarget(const void* target);
    // Destroying `object` kills the tween (without completing it); set for
    // callbacks that touch the object, such as a number tween writing its text.
    TweenHandle& LinkTo(const GameObject& object);

    // Stops it where it is; with complete, first jumps to the end and runs
    // the completion callback.
    void Kill(bool complete = false);

protected:
    Tween* Get() const;

    TweenManager* manager_ = nullptr;
    uint64_t id_ = 0;
};

// A handle to a sequence, with the calls that lay it out. Parts given to a
// sequence belong to it: their own handles go inactive.
class SequenceHandle : public TweenHandle {
public:
    using TweenHandle::TweenHandle;

    // After everything so far.
    SequenceHandle& Append(TweenHandle part);
    // At the same time as the part added last.
    SequenceHandle& Join(TweenHandle part);
    // At `at` seconds from the sequence's start.
    SequenceHandle& Insert(float at, TweenHandle part);
    SequenceHandle& AppendInterval(float seconds);
    SequenceHandle& AppendCallback(std::function<void()> callback);
    SequenceHandle& InsertCallback(float at, std::function<void()> callback);
    // Length of the timeline so far, in seconds.
    float Duration() const;
};

}  // namespace engine
