#pragma once

#include <string>

#include "game/common/Enums.h"
#include "game/pets/CatData.h"
#include "game/pets/WildCatCondition.h"

namespace catnook {

// One stray: who it is and which furniture draws it in, area by area.
struct WildCatInfo {
    std::string catName;
    // The cat index it has as a stray and keeps once adopted.
    int index = 0;
    // catName and index again, as the windows look cats up.
    CatInfo catInfo;
    // Its chance of turning up while the game was closed.
    float probabilityExist = 0;
    LoungeWildCatCondition loungeCondition;
    GardenWildCatCondition gardenCondition;
    BedroomWildCatCondition bedroomCondition;
    RooftopWildCatCondition rooftopCondition;

    // A piece of this kind placed in this area attracts the stray (the food
    // floor has no furniture, so nothing there does).
    bool IsAttractedBy(AreaType areaType, int itemType) const;
};

}  // namespace catnook
