#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace catnook {

class PoolItem;

// A template the pools make copies of. Our scene objects cannot be cloned,
// so a template is a recipe that builds one fresh copy carrying a PoolItem.
// The pools key their lists by the template's address: a template lives as
// long as the scene that uses it.
class Prefab {
public:
    // Builds one copy under `parent` (a root when null) and returns its
    // PoolItem; the pool activates it.
    using Build = std::function<PoolItem*(engine::World& world, engine::GameObject* parent)>;

    Prefab(std::string name, Build build) : name_(std::move(name)), build_(std::move(build)) {}
    Prefab(const Prefab&) = delete;
    Prefab& operator=(const Prefab&) = delete;

    // The usual recipe: an object named `name` with component T (a PoolItem
    // or a kind of one); `setUp` adds whatever else the copy needs. The copy
    // is made inactive, so it wakes only once it is whole.
    template <class T>
    static Prefab Of(std::string name, std::function<void(engine::GameObject&, T&)> setUp = {}) {
        static_assert(std::is_base_of_v<PoolItem, T>);
        std::string objectName = name;
        return Prefab(std::move(name), [objectName, setUp](engine::World& world, engine::GameObject* parent) -> PoolItem* {
            engine::GameObject* object = world.CreateObject(objectName, parent);
            object->SetActive(false);
            T* item = object->AddComponent<T>();
            if (setUp) setUp(*object, *item);
            return item;
        });
    }

    const std::string& Name() const { return name_; }

    // A new copy; throws std::logic_error naming the template when the recipe
    // makes none.
    PoolItem* Instantiate(engine::World& world, engine::GameObject* parent) const;

private:
    std::string name_;
    Build build_;
};

}  // namespace catnook
