#pragma once

#include "game/common/Enums.h"

namespace catnook {

// Kept and saved; nothing in the game adds to this list.
struct PlayerBowlFoodItem {
    int bowlIndex = 0;
    ItemState state = ItemState::Unlock;

    bool operator==(const PlayerBowlFoodItem&) const = default;
};

}  // namespace catnook
