#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>

#include "game/common/PoolItem.h"
#include "game/common/Prefab.h"
#include "game/ui/layout/LayoutTemplate.h"

namespace catnook {

// A pool template made from one part of a window layout (a list entry):
// each copy is the part's widget tree with component T (a PoolItem) added
// and its fields bound by `bind` before it wakes.
template <class T>
std::unique_ptr<Prefab> LayoutPrefab(LayoutTemplate part, std::function<void(const WindowLayout&, T&)> bind) {
    static_assert(std::is_base_of_v<PoolItem, T>);
    std::string name = part.Root().name;
    return std::make_unique<Prefab>(std::move(name), [part = std::move(part), bind = std::move(bind)](engine::World& world,
                                                                                   engine::GameObject* parent) {
        const WindowLayout layout = part.Instantiate(world, parent);
        layout.Root().SetActive(false);
        T* item = layout.Root().AddComponent<T>();
        bind(layout, *item);
        return static_cast<PoolItem*>(item);
    });
}

}  // namespace catnook
