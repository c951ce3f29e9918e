/*
 * Forwards spawning and clearing to the scene's pools and switches objects on and off. Spawning
 * needs the pools, except with a parent, while clearing without them does nothing.
 */
#include "game/common/Extension.h"

#include <stdexcept>

#include "game/common/Poolers.h"

namespace catnook {

namespace {
// Turns missing pools into an exception that names the prefab, before the null pointer can be
// used.
Poolers& Pools(const Prefab& prefab) {
    if (!Poolers::ins) throw std::logic_error("no pools in the scene to spawn \"" + prefab.Name() + "\" from");
    return *Poolers::ins;
}
}  // namespace

void Extension::Show(engine::GameObject* object) {
    if (object) object->SetActive(true);
}

// Acts on the whole object, so its other components and its children are affected too.
void Extension::Show(engine::Component* component) {
    if (component) component->Object().SetActive(true);
}

void Extension::Hide(engine::GameObject* object) {
    if (object) object->SetActive(false);
}

void Extension::Hide(engine::Component* component) {
    if (component) component->Object().SetActive(false);
}

PoolItem* Extension::Spawn(const Prefab& prefab) { return Pools(prefab).GetObject(prefab); }

PoolItem* Extension::Spawn(const Prefab& prefab, engine::GameObject* parent) {
    if (Poolers::ins) return Poolers::ins->GetObject(prefab, parent);
    // The parent also supplies the world for the plain copy, so null is an error on this path.
    if (!parent) throw std::logic_error("no pools and no parent to make \"" + prefab.Name() + "\" in");
    PoolItem* copy = prefab.Instantiate(parent->GetWorld(), parent);
    copy->Object().SetActive(true);
    return copy;
}

PoolItem* Extension::Spawn(const Prefab& prefab, engine::Vec2 position, float rotation) {
    return Pools(prefab).GetObject(prefab, position, rotation);
}

void Extension::ClearObj(const Prefab& prefab) {
    if (Poolers::ins) Poolers::ins->ClearItem(prefab);
}

void Extension::ClearObjAndParentNull(const Prefab& prefab) {
    if (Poolers::ins) Poolers::ins->ClearItemAndParentNull(prefab);
}

}  // namespace catnook
