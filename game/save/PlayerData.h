/*
 * Groups the owned items, cats, dishes, guests and lunch box under the field names PlayerState
 * uses; RecordJson.h lists these fields, so a new one has to be added there too.
 */
#pragma once

#include <vector>

#include "game/save/PlayerBowlFoodItem.h"
#include "game/save/PlayerCat.h"
#include "game/save/PlayerFood.h"
#include "game/save/PlayerItem.h"
#include "game/save/PlayerVisitorData.h"
#include "game/save/PlayerWildCatData.h"
#include "game/save/SetupBento.h"

namespace catnook {

// Everything the player owns, as the cloud copy carries it.
struct PlayerData {
    // An Equipped piece here needs a matching slot in the area maps, which travel separately in
    // MapConfig.
    std::vector<PlayerLoungeItem> loungeItems;
    std::vector<PlayerGardenItem> gardenItems;
    std::vector<PlayerBedroomItem> bedroomItems;
    std::vector<PlayerRooftopItem> rooftopItems;
    std::vector<PlayerBowlFoodItem> bowlFoodItems;
    std::vector<PlayerCat> playerUnlockCat;
    std::vector<PlayerFood> playerFoods;
    std::vector<int> playerUnlockBowl;
    std::vector<int> playerUnlockWalls;
    std::vector<int> playerUnlockFloors;
    PlayerWildCatData playerWildCatData;
    PlayerVisitorData playerVisitorData;
    SetupBento bentoConfig;

    bool operator==(const PlayerData&) const = default;
};

}  // namespace catnook
