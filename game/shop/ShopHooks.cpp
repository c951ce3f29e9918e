/*
 * Offers a guest's visit to two optional hooks in random order, stopping at the first that
 * accepts.
 */
#include "game/shop/ShopHooks.h"

#include "engine/core/Random.h"

namespace catnook {

ShopHooks ShopHooks::ins;

void ShopHooks::CheckSpawnGuest(AreaType area, int itemType, int itemIndex) const {
    // An unset hook counts as a refusal, which passes the turn on.
    auto ask = [&](const std::function<bool(AreaType, int, int)>& check) {
        return check && check(area, itemType, itemIndex);
    };
    if (engine::Random::Instance().Value() < 0.5f) {
        if (!ask(checkSpawnWildCat)) ask(checkSpawnVisitor);
    } else {
        if (!ask(checkSpawnVisitor)) ask(checkSpawnWildCat);
    }
}

}  // namespace catnook
