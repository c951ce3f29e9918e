#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "engine/anim/PropertyTween.h"
#include "engine/anim/TweenHandle.h"
#include "engine/core/Color.h"
#include "engine/core/Vec2.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"

namespace engine {

class Sequence;

// Makes and runs the tweens of one world, once a frame after the routines.
// Tweens made during the tween step start in the next frame.
//
// Kill semantics: Kill / KillTarget stop a tween where it is and do NOT run
// its completion callback unless asked (complete = true: jump to the end
// values, then run it). A tween may kill itself or others from inside its
// callbacks. Destroying an object kills, without completion, every tween
// whose target is the object or one of its components, and every tween
// linked to it.
//
// Start values are read when a tween first runs, so killing a tween and
// starting another on the same target in the same frame continues smoothly.
// A null target gives an inactive handle. The default ease is OutQuad.
class TweenManager {
public:
    explicit TweenManager(const Time& time) : time_(time) {}
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;
    ~TweenManager();

    // World position.
    TweenHandle Move(GameObject* object, Vec2 to, float duration);
    TweenHandle LocalMove(GameObject* object, Vec2 to, float duration);
    TweenHandle Scale(GameObject* object, Vec2 to, float duration);
    TweenHandle Scale(GameObject* object, float to, float duration) { return Scale(object, Vec2{to, to}, duration); }
    TweenHandle Rotate(GameObject* object, float toDegrees, float duration);
    // Along a Catmull-Rom curve from the object's world position through `waypoints` (world).
    TweenHandle Path(GameObject* object, std::vector<Vec2> waypoints, float duration);

    // Alpha of anything with Alpha()/SetAlpha(): sprite, text and line
    // renderers, interface images and texts, alpha groups.
    template <class T>
    TweenHandle Fade(T* target, float to, float duration) {
        static_assert(std::is_base_of_v<Component, T>);
        if (!target) return {};
        auto from = std::make_shared<float>(0);
        return Add(MakeProperty(
            duration, target, &target->Object(), [target, from] { *from = target->Alpha(); },
            [target, from, to](float e) { target->SetAlpha(*from + (to - *from) * e); }));
    }
    // Colour of a renderer or interface graphic (anything with GetColor/SetColor).
    template <class T>
    TweenHandle ColorTo(T* target, engine::Color to, float duration) {
        static_assert(std::is_base_of_v<Component, T>);
        if (!target) return {};
        auto from = std::make_shared<engine::Color>();
        return Add(MakeProperty(
            duration, target, &target->Object(), [target, from] { *from = target->GetColor(); },
            [target, from, to](float e) {
                const engine::Color f = *from;
                target->SetColor({f.r + (to.r - f.r) * e, f.g + (to.g - f.g) * e, f.b + (to.b - f.b) * e,
                                  f.a + (to.a - f.a) * e});
            }));
    }

    // Calls onValue with a value running from `from` to `to`. No target:
    // give it one (SetTarget) or link it to an object (LinkTo) when the
    // callback touches something that may go away.
    TweenHandle Number(float from, float to, float duration, std::function<void(float)> onValue);
    // Runs `callback` after `seconds`.
    TweenHandle DelayedCall(float seconds, std::function<void()> callback, bool unscaled = false);
    // An empty sequence; lay it out with the handle's Append, Join, Insert...
    SequenceHandle NewSequence();

    void Kill(TweenHandle handle, bool complete = false) { handle.Kill(complete); }
    // Kills every tween made with (or given) this target; returns how many.
    int KillTarget(const void* target, bool complete = false);
    // Kills, without completion, every tween that touches this object.
    int KillObject(const GameObject& object);
    void KillAll(bool complete = false);

    bool IsActive(uint64_t id) const;
    size_t Count() const;  // active tweens
    // Tweens of this target still running.
    int Count(const void* target) const;

    // The frame's tween step.
    void Tick();

    // --- for handles
    Tween* Find(uint64_t id) const;
    // Moves a top-level tween that has not run yet into `sequence` at `at`;
    // false (with a message on stderr) when it cannot.
    bool Adopt(uint64_t sequenceId, uint64_t partId, float at);

private:
    std::unique_ptr<PropertyTween> MakeProperty(float duration, const void* target, const GameObject* link,
                                                std::function<void()> begin, std::function<void(float)> apply);
    TweenHandle Add(std::unique_ptr<Tween> tween);
    void FreeKilled();

    const Time& time_;
    struct Entry {
        uint64_t id;
        std::unique_ptr<Tween> tween;
    };
    std::vector<Entry> tweens_;  // in start order
    std::unordered_map<uint64_t, Tween*> byId_;
    uint64_t lastId_ = 0;
    int ticking_ = 0;
};

}  // namespace engine
