#pragma once

#include "engine/anim/TweenHandle.h"
#include "game/minigames/MiniGameMarks.h"
#include "game/minigames/UIMiniGameController.h"

namespace catnook {

class MiniGame12Controller;

// The hide-and-seek game's marks: five hearts for the finds, five bolts for
// the misses. Between turns it brings the next one in behind a flash.
class UIMiniGame12Controller : public UIMiniGameController {
public:
    static constexpr int kWinCount = 5;
    static constexpr int kLoseCount = 5;
    // After the fifth find or miss, the result comes this much later.
    static constexpr float kResultDelay = 0.5f;
    // Otherwise the next turn flashes in this much later.
    static constexpr float kNextTurnDelay = 0.2f;

    // Set in the scene.
    MiniGameMarks hearts;
    MiniGameMarks bolts;
    MiniGame12Controller* game = nullptr;

    void OnShow() override;
    void OnClose() override;
    void OnWin() override;

    // The cat was found / missed.
    void OnWinGame();
    void OnLoseGame();

private:
    void NextTurn();

    engine::TweenHandle next_;
};

}  // namespace catnook
