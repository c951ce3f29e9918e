#pragma once

#include <vector>

#include "game/save/PlayerArea.h"
#include "game/save/PlayerAreaMap.h"
#include "game/save/PlayerFoodFloorData.h"

namespace catnook {

// The areas and their saved slots, as the cloud copy carries them.
struct MapConfig {
    std::vector<PlayerArea> areas;
    PlayerMapData loungeMapData;
    PlayerFoodFloorData foodFloorData;
    PlayerGardenData gardenData;
    PlayerBedroomData bedroomData;
    PlayerRooftopData rooftopData;

    bool operator==(const MapConfig&) const = default;
};

}  // namespace catnook
