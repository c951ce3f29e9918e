#pragma once

#include <functional>

#include "engine/anim/Ease.h"

namespace engine {

class GameObject;

enum class LoopType { Restart, Yoyo };

// One running animation as the tween manager keeps it. Game code holds a
// TweenHandle instead. Start values are read when the tween first runs
// (after its delay), so a tween made in the same frame as another on the same
// target was killed starts from wherever that one left it.
class Tween {
public:
    virtual ~Tween() = default;

    // --- settings (before the tween runs)
    float duration = 0;
    float delay = 0;
    Ease ease = Ease::OutQuad;
    bool unscaled = false;
    int loops = 1;  // -1: forever
    LoopType loopType = LoopType::Restart;
    const void* target = nullptr;      // what TweenManager::KillTarget matches
    const GameObject* link = nullptr;  // destroying this object kills the tween
    std::function<void()> onUpdate;    // after every step that moved it
    std::function<void()> onComplete;  // once, when it ends by itself or by a completing kill

    // --- state
    bool Started() const { return started_; }
    bool Finished() const { return finished_; }
    bool Killed() const { return killed_; }
    bool Alive() const { return !finished_ && !killed_; }

    // Moves it dt seconds on (the manager picks scaled or unscaled time).
    void Advance(float dt);
    // Jumps to the end and runs onComplete (for a completing kill).
    void Complete();
    void MarkKilled() { killed_ = true; }

    // Whether destroying `object` must kill this tween.
    virtual bool DependsOn(const GameObject* object) const { return link && link == object; }

protected:
    friend class Sequence;
    // Reads start values; called once, when the tween first runs.
    virtual void Begin() {}
    // Shows the state at `localTime` seconds into one loop (0..duration).
    virtual void Render(float localTime) = 0;
    // A new loop starts (sequences re-arm their parts).
    virtual void OnLoop() {}

private:
    void RenderEnd();
    void Finish();

    float delayLeft_ = -1;  // -1: not taken from `delay` yet
    double elapsed_ = 0;
    int loopIndex_ = 0;
    bool started_ = false;
    bool finished_ = false;
    bool killed_ = false;
};

}  // namespace engine
