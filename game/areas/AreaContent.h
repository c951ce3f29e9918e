#pragma once

#include <array>
#include <vector>

#include "game/areas/AreaVisualData.h"
#include "game/areas/CatArea.h"
#include "game/areas/DrawMaskItem.h"
#include "game/areas/Map.h"
#include "game/areas/PatternBounds.h"
#include "game/areas/ShopTabData.h"

namespace catnook {

// What content/areas/<area>.json holds for each area.

struct LoungeContent {
    Map map;
    MainHomeData visualData;
    LoungeShopData shopData;
    std::array<SpriteName, 3> televisions;  // [0] off, [1] on, [2] reward waiting
    PatternBounds floor;
    PatternBounds wall;
    std::vector<CatArea> floorRegions;  // where cats off the furniture sit, front region first
};

struct GardenContent {
    Map map;
    GardenData visualData;
    GardenShopData shopData;
    std::array<SpriteName, 2> bgIcons;     // [0] normal, [1] snow
    std::array<SpriteName, 2> frontIcons;  // [0] normal, [1] snow
};

struct BedroomContent {
    Map map;
    BedroomData visualData;
    BedroomShopData shopData;
    PatternBounds floor;
    PatternBounds wall;
};

struct RooftopContent {
    Map map;
    RooftopData visualData;
    RooftopShopData shopData;
    PatternBounds floor;
    std::vector<DrawMaskItem> drawMaskItems;  // by name-board (Ten) variant
};

struct FoodFloorContent {
    static constexpr int kSlotCount = 11;
    Map map;
};

}  // namespace catnook
