/*
 * Owns the running tweens and advances them once per Tick. The factory calls build a PropertyTween
 * from closures, typically one that reads the start value and one that writes a blend, and Add
 * files it under a new id that handles use to find it. Adopt takes a waiting tween out of the list
 * and gives it to a sequence. Killing only marks a tween; FreeKilled drops the dead ones once the
 * outermost Tick is done. `tweens_` and `byId_` describe the same set, so code that changes one
 * must change the other.
 */
#include "engine/anim/TweenManager.h"

#include <algorithm>
#include <cstdio>

#include "engine/anim/CatmullRomPath.h"
#include "engine/anim/Sequence.h"

namespace engine {

TweenManager::~TweenManager() = default;

std::unique_ptr<PropertyTween> TweenManager::MakeProperty(float duration, const void* target, const GameObject* link,
                                                          std::function<void()> begin,
                                                          std::function<void(float)> apply) {
    auto t = std::make_unique<PropertyTween>();
    t->duration = duration;
    t->target = target;
    t->link = link;
    t->begin = std::move(begin);
    t->apply = std::move(apply);
    return t;
}

TweenHandle TweenManager::Add(std::unique_ptr<Tween> tween) {
    // Ids count up from 1 and are not reused, so an old handle cannot reach a newer tween and 0 is
    // free to mean no tween.
    const uint64_t id = ++lastId_;
    byId_[id] = tween.get();
    tweens_.push_back({id, std::move(tween)});
    return {this, id};
}

TweenHandle TweenManager::Move(GameObject* object, Vec2 to, float duration) {
    if (!object) return {};
    // Both closures share this slot: begin fills it when the tween first runs, and apply reads it
    // from then on.
    auto from = std::make_shared<Vec2>();
    return Add(MakeProperty(
        duration, object, object, [object, from] { *from = object->Position(); },
        [object, from, to](float e) { object->SetPosition(Vec2::Lerp(*from, to, e)); }));
}

TweenHandle TweenManager::LocalMove(GameObject* object, Vec2 to, float duration) {
    if (!object) return {};
    auto from = std::make_shared<Vec2>();
    return Add(MakeProperty(
        duration, object, object, [object, from] { *from = object->LocalPosition(); },
        [object, from, to](float e) { object->SetLocalPosition(Vec2::Lerp(*from, to, e)); }));
}

TweenHandle TweenManager::Scale(GameObject* object, Vec2 to, float duration) {
    if (!object) return {};
    auto from = std::make_shared<Vec2>();
    return Add(MakeProperty(
        duration, object, object, [object, from] { *from = object->LocalScale(); },
        [object, from, to](float e) { object->SetLocalScale(Vec2::Lerp(*from, to, e)); }));
}

TweenHandle TweenManager::Rotate(GameObject* object, float toDegrees, float duration) {
    if (!object) return {};
    auto from = std::make_shared<float>(0);
    // Degrees are blended as plain numbers, without wrapping: from 350 to 10 the object turns back
    // through 180 at the halfway point, not forward by 20.
    return Add(MakeProperty(
        duration, object, object, [object, from] { *from = object->LocalRotation(); },
        [object, from, toDegrees](float e) { object->SetLocalRotation(*from + (toDegrees - *from) * e); }));
}

TweenHandle TweenManager::Path(GameObject* object, std::vector<Vec2> waypoints, float duration) {
    if (!object || waypoints.empty()) return {};
    // The curve can only be built in begin, because its first point is where the object is at that
    // moment. The outer shared pointer lets apply see the curve that begin puts there.
    auto path = std::make_shared<std::unique_ptr<CatmullRomPath>>();
    return Add(MakeProperty(
        duration, object, object,
        [object, path, waypoints] {
            std::vector<Vec2> points{object->Position()};
            points.insert(points.end(), waypoints.begin(), waypoints.end());
            *path = std::make_unique<CatmullRomPath>(std::move(points));
        },
        [object, path](float e) { object->SetPosition((*path)->At(e)); }));
}

TweenHandle TweenManager::Number(float from, float to, float duration, std::function<void(float)> onValue) {
    // There is no begin closure because `from` is fixed when the tween is made. From 10 to 20, an
    // e of 0.25 gives 12.5.
    return Add(MakeProperty(duration, nullptr, nullptr, nullptr, [from, to, onValue = std::move(onValue)](float e) {
        if (onValue) onValue(from + (to - from) * e);
    }));
}

TweenHandle TweenManager::DelayedCall(float seconds, std::function<void()> callback, bool unscaled) {
    // The wait is the tween's whole length and the call is its completion, so a plain Kill cancels
    // the call and a completing one runs it early.
    auto t = MakeProperty(seconds, nullptr, nullptr, nullptr, nullptr);
    t->onComplete = std::move(callback);
    t->unscaled = unscaled;
    return Add(std::move(t));
}

SequenceHandle TweenManager::NewSequence() {
    const TweenHandle h = Add(std::make_unique<Sequence>());
    return {this, h.Id()};
}

bool TweenManager::Adopt(uint64_t sequenceId, uint64_t partId, float at) {
    auto* sequence = dynamic_cast<Sequence*>(Find(sequenceId));
    Tween* part = Find(partId);
    const char* problem = nullptr;
    // Alive is checked as well as null because a killed tween can still be found until FreeKilled
    // removes it.
    if (!sequence || !sequence->Alive()) {
        problem = "the sequence is no longer running";
    } else if (sequence->Started()) {
        problem = "the sequence has already started";
    } else if (!part || !part->Alive()) {
        problem = "the part is not a running tween";
    } else if (part == sequence) {
        problem = "a sequence cannot hold itself";
    } else if (part->Started()) {
        problem = "the part has already started";
    }
    if (problem) {
        std::fprintf(stderr, "tween sequence: part not added: %s\n", problem);
        return false;
    }
    auto it = std::find_if(tweens_.begin(), tweens_.end(), [partId](const Entry& e) { return e.id == partId; });
    // Ownership is taken out before the erase, which would otherwise destroy the part. `sequence`
    // stays valid although the entries shift, since it points to the tween itself and not into the
    // vector. Dropping the id is what makes the part's own handle inactive.
    std::unique_ptr<Tween> owned = std::move(it->tween);
    tweens_.erase(it);
    byId_.erase(partId);
    sequence->Insert(at, std::move(owned));
    return true;
}

Tween* TweenManager::Find(uint64_t id) const {
    auto it = byId_.find(id);
    return it == byId_.end() ? nullptr : it->second;
}

bool TweenManager::IsActive(uint64_t id) const {
    const Tween* t = Find(id);
    return t && t->Alive();
}

size_t TweenManager::Count() const {
    return static_cast<size_t>(
        std::count_if(tweens_.begin(), tweens_.end(), [](const Entry& e) { return e.tween && e.tween->Alive(); }));
}

int TweenManager::Count(const void* target) const {
    return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(), [target](const Entry& e) {
        return e.tween && e.tween->Alive() && e.tween->target == target;
    }));
}

int TweenManager::KillTarget(const void* target, bool complete) {
    if (!target) return 0;
    // The ids are collected first because a completing kill runs callbacks, and those may add
    // tweens and reallocate `tweens_` in the middle of a loop over it. The result is the number
    // matched before any callback ran.
    std::vector<uint64_t> ids;
    for (const Entry& e : tweens_) {
        if (e.tween && e.tween->Alive() && e.tween->target == target) ids.push_back(e.id);
    }
    for (uint64_t id : ids) TweenHandle(this, id).Kill(complete);
    return static_cast<int>(ids.size());
}

int TweenManager::KillObject(const GameObject& object) {
    int killed = 0;
    for (const Entry& e : tweens_) {
        if (!e.tween || !e.tween->Alive()) continue;
        // A sequence also answers DependsOn for its parts, so one part linked to the object ends
        // the whole sequence. Looping over the list directly works here because MarkKilled runs no
        // callbacks.
        bool touches = e.tween->DependsOn(&object) || e.tween->target == &object;
        for (const auto& c : object.Components()) touches = touches || e.tween->target == c.get();
        if (touches) {
            e.tween->MarkKilled();
            ++killed;
        }
    }
    return killed;
}

void TweenManager::KillAll(bool complete) {
    std::vector<uint64_t> ids;
    for (const Entry& e : tweens_) {
        if (e.tween && e.tween->Alive()) ids.push_back(e.id);
    }
    for (uint64_t id : ids) TweenHandle(this, id).Kill(complete);
}

void TweenManager::Tick() {
    // Stepping from a list of ids leaves out tweens that callbacks add meanwhile, and lets
    // `tweens_` grow without upsetting the loop.
    std::vector<uint64_t> ids;
    ids.reserve(tweens_.size());
    for (const Entry& e : tweens_) {
        if (e.tween && e.tween->Alive()) ids.push_back(e.id);
    }
    ++ticking_;
    for (uint64_t id : ids) {
        // Looked up again for each step, since an earlier callback may have killed this tween or
        // moved it into a sequence.
        Tween* t = Find(id);
        if (!t || !t->Alive()) continue;
        t->Advance(t->unscaled ? time_.UnscaledDeltaTime() : time_.DeltaTime());
    }
    --ticking_;
    FreeKilled();
}

void TweenManager::FreeKilled() {
    // Callbacks may still be running further up the stack while ticking.
    if (ticking_ > 0) return;
    // Dead tweens are gathered here and destroyed on return, once both containers are up to date.
    // Destroying a tween also destroys what its callbacks captured, and doing that inside erase_if
    // could run other code while the list is half changed.
    std::vector<std::unique_ptr<Tween>> dead;
    std::erase_if(tweens_, [&](Entry& e) {
        if (e.tween && e.tween->Alive()) return false;
        byId_.erase(e.id);
        dead.push_back(std::move(e.tween));
        return true;
    });
}

}  // namespace engine
