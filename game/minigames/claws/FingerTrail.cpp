/*
 * Draws a fading trail of dots behind the finger from a fixed ring of sprites made once at
 * wake-up. Play starts a trail and MoveTo extends it at even spacing, both through Drop, which
 * takes the next slot of the ring and so reuses the oldest dot. Fading runs in Update whether or
 * not a trail is playing, so stopping lets the last dots die out by themselves.
 */
#include "game/minigames/claws/FingerTrail.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/World.h"

namespace catnook {

void FingerTrail::Awake() {
    for (int i = 0; i < kDots; ++i) {
        engine::GameObject* object = GetWorld().CreateObject("trailDot", &Object());
        object->SetSortingOrder(sortingOrder);
        object->SetActive(false);
        dots_.push_back({object->AddComponent<engine::SpriteRenderer>(dot), 0});
    }
}

void FingerTrail::Play(engine::Vec2 at) {
    playing_ = true;
    Drop(at);
}

void FingerTrail::MoveTo(engine::Vec2 at) {
    if (!playing_) return;
    // Dots at even steps, however far the finger went this frame.
    const engine::Vec2 way = at - last_;
    const float length = way.Length();
    // Rounds down and leaves the rest for the next move: 0.3 units give 2 dots, at 0.12 and 0.24,
    // and 0.06 carries over through last_. Below 0.12 there are no steps, so a zero length is
    // never divided by.
    const int steps = static_cast<int>(length / kSpacing);
    // A copy, because Drop moves last_ while the loop still measures from the start.
    const engine::Vec2 from = last_;
    for (int i = 1; i <= steps; ++i) Drop(from + way * (static_cast<float>(i) * kSpacing / length));
}

void FingerTrail::Clear() {
    playing_ = false;
    for (Dot& d : dots_) d.renderer->Object().SetActive(false);
}

void FingerTrail::Drop(engine::Vec2 at) {
    Dot& d = dots_[next_];
    next_ = (next_ + 1) % dots_.size();
    d.age = 0;
    d.renderer->SetAlpha(1);
    d.renderer->Object().SetPosition(at);
    d.renderer->Object().SetLocalScale(1.0f);
    d.renderer->Object().SetActive(true);
    last_ = at;
}

void FingerTrail::Update() {
    const float dt = GetWorld().Time().DeltaTime();
    for (Dot& d : dots_) {
        engine::GameObject& object = d.renderer->Object();
        if (!object.ActiveSelf()) continue;
        d.age += dt;
        const float left = 1 - std::min(d.age / kLife, 1.0f);
        object.SetLocalScale(left);
        d.renderer->SetAlpha(left);
        if (left <= 0) object.SetActive(false);
    }
}

}  // namespace catnook
