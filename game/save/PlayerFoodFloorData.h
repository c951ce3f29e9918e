#pragma once

#include <vector>

#include "game/save/FoodInMapItem.h"

namespace catnook {

// The saved bowl slots of the food floor; index = slot id.
struct PlayerFoodFloorData {
    std::vector<FoodInMapItem> items;

    bool operator==(const PlayerFoodFloorData&) const = default;
};

}  // namespace catnook
