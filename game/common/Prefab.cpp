/*
 * Runs the stored recipe and turns both an empty recipe and a null result into an exception, so
 * callers need no null check.
 */
#include "game/common/Prefab.h"

#include <stdexcept>

#include "game/common/PoolItem.h"

namespace catnook {

PoolItem* Prefab::Instantiate(engine::World& world, engine::GameObject* parent) const {
    PoolItem* item = build_ ? build_(world, parent) : nullptr;
    if (!item) throw std::logic_error("template \"" + name_ + "\" made no pooled item");
    return item;
}

}  // namespace catnook
