#pragma once

#include "game/common/Enums.h"

namespace catnook {

// A wild cat in the house and the place it sits on.
struct PlayerWildCatInfo {
    int catIndex = 0;
    // Seconds until it leaves.
    int timeCount = 0;
    AreaType areaType = AreaType::Main;
    int itemType = 0;
    int itemIndex = 0;
    int miniGameIndex = 0;

    bool operator==(const PlayerWildCatInfo&) const = default;
};

}  // namespace catnook
