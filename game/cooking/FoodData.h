#pragma once

#include <string>
#include <vector>

#include "game/common/Enums.h"
#include "game/content/ContentReferences.h"

namespace catnook {

// One dish of a lunch-box compartment.
struct FoodInfo {
    std::string foodName;
    SpriteName icon;
    // Hearts paid when the partner has eaten it.
    int heartReward = 0;
    // Hearts it costs.
    int cost = 0;
    // It must be cooked in a cooking game before it can go into the box.
    bool isHaveToPlayGame = false;
};

// The dishes of one compartment.
struct FoodGroup {
    std::string groupName;
    FoodType foodType = FoodType::MainDish;
    std::vector<FoodInfo> foods;
};

// The lunch box's dishes: one group per FoodType, in that order.
struct FoodData {
    static constexpr int kGroupCount = 3;

    std::vector<FoodGroup> data;

    // Throws std::out_of_range ("type" or "index") outside the content.
    const FoodGroup& Group(FoodType type) const;
    const FoodInfo& Get(FoodType type, int index) const;
};

// One box design: the box and its lid.
struct BentoInfo {
    SpriteName icon;
    SpriteName nap_Icon;
    std::string bentoName;
    int cost = 0;
};

struct BentoData {
    std::vector<BentoInfo> data;

    // Throws std::out_of_range ("index").
    const BentoInfo& Get(int index) const;
};

}  // namespace catnook
