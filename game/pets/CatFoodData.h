#pragma once

#include <array>
#include <string>
#include <vector>

#include "game/content/ContentReferences.h"

namespace catnook {

struct CatFoodInfo {
    std::string foodName;             // shown in the food popup
    std::array<SpriteName, 2> icons;  // by CatFoodType: round and square bowls
    int cost = 0;                     // hearts per filling
    SpriteName iconInShop;
    int fullTime = 0;                 // seconds a cat stays full after eating it
};

// The cat food kinds; a food kind is its index in data.
struct CatFoodData {
    static constexpr int kOfferedFoods = 4;  // the food popup offers kinds 0 to 3
    std::vector<CatFoodInfo> data;
};

}  // namespace catnook
