#pragma once

#include <unordered_map>
#include <vector>

#include "engine/core/Vec2.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneSingleton.h"
#include "game/common/Prefab.h"

namespace catnook {

class PoolItem;

// The object pools of the game scene: copies of a template are hidden and
// handed out again instead of being made and destroyed. A pool grows to the
// most copies of its template ever active at once and never destroys one.
class Poolers : public engine::Behaviour, public engine::SceneSingleton<Poolers> {
public:
    ~Poolers() override;

    // Publishes ins and empties the pool.
    void OnStart();

    // A copy of `prefab` that is not active in the scene, or a new one. The
    // variants differ in what they apply before handing it out: the parent;
    // the world position and rotation; or the position and rotation, then
    // the parent (keeping the world position).
    PoolItem* GetObject(const Prefab& prefab);
    PoolItem* GetObject(const Prefab& prefab, engine::GameObject* parent);
    PoolItem* GetObject(const Prefab& prefab, engine::Vec2 position, float rotation);
    PoolItem* GetObject(const Prefab& prefab, engine::Vec2 position, float rotation, engine::GameObject* parent);

    // Every copy of the template so far (empty when it was never asked for).
    std::vector<PoolItem*> GetList(const Prefab& prefab) const;
    // Deactivates every copy of the template.
    void ClearItem(const Prefab& prefab);
    // Deactivates every copy and takes it out of its parent.
    void ClearItemAndParentNull(const Prefab& prefab);
    // Deactivates every copy of every template.
    void ClearPools();

    std::unordered_map<const Prefab*, std::vector<PoolItem*>> pool;

private:
    friend class PoolItem;
    PoolItem* FreeCopy(const Prefab& prefab) const;
    PoolItem* NewCopy(const Prefab& prefab, engine::GameObject* parent);
    // A copy is going away (its object was destroyed with its parent).
    void Forget(PoolItem& item);
};

}  // namespace catnook
