#pragma once

#include "game/minigames/MiniGameHeartCounter.h"
#include "game/minigames/MiniGameMarks.h"
#include "game/minigames/UIMiniGameController.h"

namespace catnook {

class MiniGame4Controller;

// The mice game's heads-up layer: five marks for the mice that got away and
// the counter of the hearts earned.
class UIMiniGame4Controller : public UIMiniGameController {
public:
    static constexpr int kEscapes = 5;

    // Set in the scene; the marks' count is the escapes so far (curHealth).
    MiniGameMarks hearts;
    MiniGameHeartCounter reward;
    MiniGame4Controller* game = nullptr;

    void OnShow() override;
    void OnRestartGame() override;
    void OnWin() override;

    // A mouse got past the bottom line; the fifth ends the game.
    void OnLoseGame();
    // Hearts earned, counted only while the game runs.
    void UpdateRewardLove(int hearts);

private:
    void Reset();
};

}  // namespace catnook
