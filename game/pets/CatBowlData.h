#pragma once

#include <string>
#include <vector>

#include "engine/core/Vec2.h"
#include "game/content/ContentReferences.h"
#include "game/common/Enums.h"

namespace catnook {

struct BowlInfo {
    std::string bowlName;
    SpriteName icon;
    CatFoodType catFoodType = CatFoodType::Circle;  // which food picture fits the bowl
    engine::Vec2 foodPosition;                      // local to the bowl
    int cost = 0;                                   // hearts
};

// The bowl kinds; a bowl kind is its index in data.
struct CatBowlData {
    static constexpr int kNewPlayerBowls = 5;  // a new player owns bowls 0 to 4
    std::vector<BowlInfo> data;
};

}  // namespace catnook
