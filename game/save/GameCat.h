#pragma once

#include <vector>

#include "game/common/Enums.h"

namespace catnook {

// The three minigames a house cat offers and the seconds until each can be
// played again (may go below zero).
struct GameCat {
    std::vector<int> miniGameIndexs;
    std::vector<int> timeCounts;

    bool operator==(const GameCat&) const = default;
};

}  // namespace catnook
