#pragma once

#include <vector>

#include "game/save/EnumJson.h"

namespace catnook {

// The three minigames a house cat offers and the seconds until each can be
// played again (may go below zero).
struct GameCat {
    std::vector<int> miniGameIndexs;
    std::vector<int> timeCounts;

    bool operator==(const GameCat&) const = default;
};
CATNOOK_JSON_RECORD(GameCat, miniGameIndexs, timeCounts)

}  // namespace catnook
