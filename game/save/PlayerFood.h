#pragma once

#include "game/common/Enums.h"

namespace catnook {

// A lunch-box dish the player owns.
struct PlayerFood {
    FoodType type = FoodType::MainDish;
    int foodIndex = 0;

    bool operator==(const PlayerFood&) const = default;
};

}  // namespace catnook
