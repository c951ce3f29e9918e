#pragma once

#include "engine/core/Vec2.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/common/PoolItem.h"
#include "game/common/Prefab.h"

namespace catnook {

// Showing, hiding and spawning through the game scene's pools.
class Extension {
public:
    // Activate or deactivate; nothing for null.
    static void Show(engine::GameObject* object);
    static void Show(engine::Component* component);
    static void Hide(engine::GameObject* object);
    static void Hide(engine::Component* component);

    // A copy from the pools (Poolers::ins). Without pools only the variant
    // with a parent works, making a plain copy; the others throw
    // std::logic_error, as does the parent variant given no parent.
    static PoolItem* Spawn(const Prefab& prefab);
    static PoolItem* Spawn(const Prefab& prefab, engine::GameObject* parent);
    static PoolItem* Spawn(const Prefab& prefab, engine::Vec2 position, float rotation);
    // Every copy of the template hidden (and taken out of its parent).
    static void ClearObj(const Prefab& prefab);
    static void ClearObjAndParentNull(const Prefab& prefab);

    // The pooled item as the asked kind (the item itself or a component of
    // its object), or null when it is none.
    template <class T>
    static T* Cast(PoolItem* item) {
        if (!item) return nullptr;
        if (T* same = dynamic_cast<T*>(item)) return same;
        return item->Object().GetComponent<T>();
    }
};

}  // namespace catnook
