#pragma once

#include "game/common/Enums.h"

namespace catnook {

// A visitor in the house and the place it stays at.
struct PlayerVisitorInfo {
    VisitorType type = VisitorType::Bear;
    // Seconds until it leaves.
    int timeCount = 0;
    AreaType areaType = AreaType::Main;
    // On an item rather than at the door.
    bool isOnItem = false;
    int itemType = 0;
    int itemIndex = 0;
    bool isCanGetLove = false;
    bool isStealOnLeave = false;

    bool operator==(const PlayerVisitorInfo&) const = default;
};

}  // namespace catnook
