/*
 * Hands out inactive copies from lists keyed by the template's address, and builds a new copy when
 * none is free. There is no call to give a copy back: deactivating it is enough, since the next
 * request looks for inactive ones. Each copy points back to its pool so that its destructor can
 * leave the list, and the pool clears those pointers before it lets the lists go.
 */
#include "game/common/Poolers.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/common/PoolItem.h"

namespace catnook {

// Copies may outlive the pool; with the pointer cleared, their destructors no longer call into it.
Poolers::~Poolers() {
    for (auto& [prefab, items] : pool) {
        for (PoolItem* item : items) item->pool_ = nullptr;
    }
}

void Poolers::OnStart() {
    Publish();
    for (auto& [prefab, items] : pool) {
        for (PoolItem* item : items) item->pool_ = nullptr;
    }
    // Only the lists go. The copies stay in the scene but are not handed out again.
    pool.clear();
}

PoolItem* Poolers::FreeCopy(const Prefab& prefab) const {
    const auto list = pool.find(&prefab);
    if (list == pool.end()) return nullptr;
    for (PoolItem* item : list->second) {
        // A copy under a hidden parent counts as free too. One already due for destruction is
        // passed over, as it would vanish from its new user.
        if (!item->Object().ActiveInHierarchy() && !item->Object().IsDestroyPending()) return item;
    }
    return nullptr;
}

PoolItem* Poolers::NewCopy(const Prefab& prefab, engine::GameObject* parent) {
    PoolItem* item = prefab.Instantiate(GetWorld(), parent);
    item->pool_ = this;
    pool[&prefab].push_back(item);
    // Prefab::Of builds its copies inactive, so they wake here, already linked and listed.
    item->Object().SetActive(true);
    return item;
}

PoolItem* Poolers::GetObject(const Prefab& prefab) {
    if (PoolItem* item = FreeCopy(prefab)) {
        item->Object().SetActive(true);
        return item;
    }
    return NewCopy(prefab, nullptr);
}

PoolItem* Poolers::GetObject(const Prefab& prefab, engine::GameObject* parent) {
    if (PoolItem* item = FreeCopy(prefab)) {
        item->Object().SetParent(parent);
        item->Object().SetActive(true);
        return item;
    }
    return NewCopy(prefab, parent);
}

PoolItem* Poolers::GetObject(const Prefab& prefab, engine::Vec2 position, float rotation) {
    PoolItem* item = FreeCopy(prefab);
    // A reused copy is still hidden while it is placed below; a new one is already active by then.
    if (!item) item = NewCopy(prefab, nullptr);
    item->Object().SetPosition(position);
    item->Object().SetLocalRotation(rotation);
    item->Object().SetActive(true);
    return item;
}

PoolItem* Poolers::GetObject(const Prefab& prefab, engine::Vec2 position, float rotation, engine::GameObject* parent) {
    PoolItem* item = FreeCopy(prefab);
    if (!item) item = NewCopy(prefab, nullptr);
    item->Object().SetPosition(position);
    item->Object().SetLocalRotation(rotation);
    item->Object().SetActive(true);
    item->Object().SetParent(parent, true);
    return item;
}

std::vector<PoolItem*> Poolers::GetList(const Prefab& prefab) const {
    const auto list = pool.find(&prefab);
    return list == pool.end() ? std::vector<PoolItem*>{} : list->second;
}

void Poolers::ClearItem(const Prefab& prefab) {
    // GetList returns its own vector, so the loop holds even if a deactivation changes the pool.
    for (PoolItem* item : GetList(prefab)) item->Object().SetActive(false);
}

void Poolers::ClearItemAndParentNull(const Prefab& prefab) {
    for (PoolItem* item : GetList(prefab)) {
        item->Object().SetActive(false);
        item->Object().SetParent(nullptr);
    }
}

void Poolers::ClearPools() {
    for (auto& [prefab, items] : pool) {
        for (PoolItem* item : items) item->Object().SetActive(false);
    }
}

void Poolers::Forget(PoolItem& item) {
    // The item does not know its template, so every list is searched, by address alone.
    for (auto& [prefab, items] : pool) std::erase(items, &item);
}

}  // namespace catnook
