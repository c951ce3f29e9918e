#pragma once

#include "game/common/Enums.h"

namespace catnook {

// One bowl slot of the food floor.
struct FoodInMapItem {
    bool isHasBowl = false;
    bool isHasFood = false;
    int bowlIndex = 0;
    int foodIndex = 0;
    int putIndex = 0;
    int foodCount = 0;
    int timeExistFood = 0;

    bool operator==(const FoodInMapItem&) const = default;
};

}  // namespace catnook
