#pragma once

#include "game/save/EnumJson.h"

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
CATNOOK_JSON_RECORD(PlayerVisitorInfo, type, timeCount, areaType, isOnItem, itemType, itemIndex, isCanGetLove,
                    isStealOnLeave)

}  // namespace catnook
