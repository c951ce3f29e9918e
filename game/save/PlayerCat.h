#pragma once

#include "game/save/GameCat.h"

namespace catnook {

// One house cat.
struct PlayerCat {
    int catIndex = 0;
    // Countdown of the current state.
    int timeCount = 0;
    PlayerCatState state = PlayerCatState::Full;
    // Food-floor slot of the bowl it eats from.
    int putIndex = 0;
    int foodIndex = 0;
    GameCat game;
    bool isKhoO = false;

    bool operator==(const PlayerCat&) const = default;
};

}  // namespace catnook
