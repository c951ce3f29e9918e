#pragma once

#include "game/save/EnumJson.h"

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
CATNOOK_JSON_RECORD(FoodInMapItem, isHasBowl, isHasFood, bowlIndex, foodIndex, putIndex, foodCount, timeExistFood)

}  // namespace catnook
