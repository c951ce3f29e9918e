#pragma once

#include "game/common/Enums.h"

namespace catnook {

// Where one person is: hidden, on the porch (shown, not on an item) or on a
// piece of furniture of an area.
struct HumanPositionData {
    bool isShow = false;
    bool isOnItem = false;
    AreaType areaType = AreaType::Main;
    int itemType = 0;
    int itemIndex = 0;

    // Any field differs: the person moved or appeared or went.
    bool CheckHasUpdate(const HumanPositionData& other) const {
        return isShow != other.isShow || isOnItem != other.isOnItem || areaType != other.areaType ||
               itemType != other.itemType || itemIndex != other.itemIndex;
    }
};

}  // namespace catnook
