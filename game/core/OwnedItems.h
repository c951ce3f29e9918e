#pragma once

#include "game/common/Enums.h"

namespace catnook {

class GameManager;

// The player's furniture lists (LoungeItems, GardenItems, BedroomItems,
// RooftopItems) reached by area, for windows that treat the four areas
// alike. Item types are the area's own enum as an int. The food floor has
// no furniture: std::out_of_range ("area") for it or a value outside AreaType.
class OwnedItems {
public:
    // Some record of the area's list has this type and variant, in storage or placed.
    static bool Has(const GameManager& game, AreaType area, int itemType, int itemIndex);
    // Appends the record (itemType, itemIndex, state) to the area's list.
    static void Add(GameManager& game, AreaType area, int itemType, int itemIndex, ItemState state);
};

}  // namespace catnook
