/*
 * Holds a list of furniture kinds and tests an untyped item number against it, with one alias for
 * each area's enum.
 */
#pragma once

#include <algorithm>
#include <vector>

#include "game/common/Enums.h"

namespace catnook {

// The furniture kinds of one area that attract a stray.
template <class ItemType>
struct WildCatCondition {
    std::vector<ItemType> itemTypes;

    // Numbers are compared as plain ints, so the caller must pick the condition of the right area.
    // An empty list matches nothing.
    bool Has(int itemType) const {
        return std::any_of(itemTypes.begin(), itemTypes.end(),
                           [itemType](ItemType t) { return static_cast<int>(t) == itemType; });
    }
};

using LoungeWildCatCondition = WildCatCondition<LoungeItemType>;
using GardenWildCatCondition = WildCatCondition<GardenItemType>;
using BedroomWildCatCondition = WildCatCondition<BedroomItemType>;
using RooftopWildCatCondition = WildCatCondition<RooftopItemType>;

}  // namespace catnook
