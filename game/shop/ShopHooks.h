#pragma once

#include <functional>

#include "game/common/Enums.h"

namespace catnook {

// Calls from the shop into parts of the game built elsewhere. Unset hooks
// do nothing and answer false. The scene builder sets them; tests reset
// them with `ShopHooks::ins = {}`.
struct ShopHooks {
    static ShopHooks ins;

    // The chance of a guest at a newly placed item (area, itemType,
    // itemIndex): CatController.CheckSpawnWildCat and its area variants,
    // VisitorController.CheckSpawnVisitorLounge and its siblings. Each
    // answers whether it made a guest appear.
    std::function<bool(AreaType, int, int)> checkSpawnWildCat;
    std::function<bool(AreaType, int, int)> checkSpawnVisitor;

    // At most one guest: with a draw below 0.5 the wild cat has the first
    // chance and the visitor comes only when no wild cat did; otherwise the
    // other way round.
    void CheckSpawnGuest(AreaType area, int itemType, int itemIndex) const;
};

}  // namespace catnook
