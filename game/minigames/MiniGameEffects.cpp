/*
 * Plays short sprite effects from a pool of child objects. An object's active flag is the only
 * record of whether its effect is running: Spawn takes an inactive one or makes another, Update
 * ages the active ones and switches each off at its end, and Clear switches all off. The pool
 * grows to the largest number shown at once and never shrinks.
 */
#include "game/minigames/MiniGameEffects.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/World.h"

namespace catnook {

void MiniGameEffects::Spawn(engine::SpriteId sprite, engine::Vec2 worldPosition) {
    auto idle = std::find_if(effects_.begin(), effects_.end(),
                             [](const Effect& e) { return !e.renderer->Object().ActiveSelf(); });
    if (idle == effects_.end()) {
        engine::GameObject* object = GetWorld().CreateObject("fx", &Object());
        // Read only when an object is made, so a later change of sortingOrder doesn't reach pooled
        // ones.
        object->SetSortingOrder(sortingOrder);
        effects_.push_back({object->AddComponent<engine::SpriteRenderer>(), 0});
        // push_back may move the vector's storage, so the iterator is taken again.
        idle = effects_.end() - 1;
    }
    idle->age = 0;
    idle->renderer->SetSprite(sprite);
    // A reused object was left faded and at another scale and place by its last run.
    idle->renderer->SetAlpha(1);
    engine::GameObject& object = idle->renderer->Object();
    object.SetPosition(worldPosition);
    object.SetLocalScale(kStartScale);
    object.SetActive(true);
}

void MiniGameEffects::Clear() {
    for (Effect& e : effects_) e.renderer->Object().SetActive(false);
}

int MiniGameEffects::Showing() const {
    return static_cast<int>(std::count_if(effects_.begin(), effects_.end(),
                                          [](const Effect& e) { return e.renderer->Object().ActiveSelf(); }));
}

void MiniGameEffects::Update() {
    const float dt = GetWorld().Time().DeltaTime();
    for (Effect& e : effects_) {
        engine::GameObject& object = e.renderer->Object();
        if (!object.ActiveSelf()) continue;
        e.age += dt;
        // At age 0.1 s, t is 0.25, the scale 0.7 and the alpha 0.75. The cap at 1 keeps a long
        // frame from overshooting.
        const float t = std::min(e.age / kSeconds, 1.0f);
        object.SetLocalScale(kStartScale + (1 - kStartScale) * t);
        e.renderer->SetAlpha(1 - t);
        if (t >= 1) object.SetActive(false);
    }
}

}  // namespace catnook
