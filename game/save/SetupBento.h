#pragma once

#include <array>
#include <string>

#include "game/common/Enums.h"

namespace catnook {

// Today's lunch box: three dishes (-1 = empty) and the day it is for.
struct SetupBento {
    std::array<int, 3> foodIndex{-1, -1, -1};
    int year = 0;
    int month = 0;
    int day = 0;
    bool isRewardLoveYet = false;
    bool isHuman2Leave = false;
    std::string timeLeave;

    // A box is prepared: some dish is chosen.
    bool IsHasBento() const {
        for (int food : foodIndex)
            if (food != -1) return true;
        return false;
    }

    bool operator==(const SetupBento&) const = default;
};

}  // namespace catnook
