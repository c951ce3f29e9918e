#pragma once

#include "game/areas/AreaVisualData.h"

namespace catnook {

struct CatBowlData;
struct PatternData;

// What the shop's and the owned items' lists show their entries from: each
// area's furniture (its item types' icons and ItemInfo), the floor and wall
// patterns and the bowls. Set in the scene from the game's content, which
// must outlive it.
struct ShopCatalogue {
    const MainHomeData* lounge = nullptr;
    const GardenData* garden = nullptr;
    const BedroomData* bedroom = nullptr;
    const RooftopData* rooftop = nullptr;
    const PatternData* floors = nullptr;
    const PatternData* walls = nullptr;
    const CatBowlData* bowls = nullptr;

    bool IsComplete() const { return lounge && garden && bedroom && rooftop && floors && walls && bowls; }
};

}  // namespace catnook
