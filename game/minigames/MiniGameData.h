#pragma once

#include <string>
#include <vector>

#include "game/common/Enums.h"
#include "game/content/ContentReferences.h"

namespace catnook {

// One minigame's card.
struct MiniGameInfo {
    // Shown on the card of the choice window.
    std::string miniGameName;
    // Its place in the list, the minigame index.
    int gameIndex = 0;
    // Hearts a win pays where the game counts to a fixed goal.
    int rewardValue = 0;
    SpriteName icon;
    // The game's background music.
    MusicType music = MusicType::bgs;
    // Played upright: the screen turns to portrait while it runs.
    bool upright = false;
};

// The fifteen minigames by minigame index: 0 to 11 the cat games (game n at
// index n - 1), 12 to 14 the cooking games.
struct MiniGameData {
    static constexpr int kCount = 15;

    std::vector<MiniGameInfo> data;

    // The card of a minigame; throws std::out_of_range ("index") outside 0 to 14
    // or beyond what the loader filled.
    const MiniGameInfo& Get(int index) const;
};

}  // namespace catnook
