#pragma once

#include "game/save/EnumJson.h"

namespace catnook {

// A lunch-box dish the player owns.
struct PlayerFood {
    FoodType type = FoodType::MainDish;
    int foodIndex = 0;

    bool operator==(const PlayerFood&) const = default;
};
CATNOOK_JSON_RECORD(PlayerFood, type, foodIndex)

}  // namespace catnook
