#pragma once

#include "game/minigames/MiniGameMarks.h"
#include "game/minigames/UIMiniGameController.h"

namespace catnook {

class MiniGame10Controller;

// The bounce game's seven hearts, one per return; a miss ends the game at
// once, so there are no bolts.
class UIMiniGame10Controller : public UIMiniGameController {
public:
    static constexpr int kWinCount = 7;

    // Set in the scene; its count is the returns so far.
    MiniGameMarks hearts;
    MiniGame10Controller* game = nullptr;

    void OnShow() override;
    void OnWin() override;

    // A return counted; the seventh wins.
    void OnWinGame();
    // The ball was missed.
    void OnLoseGame();
};

}  // namespace catnook
