#pragma once

#include "engine/anim/TweenHandle.h"
#include "game/minigames/MiniGameMarks.h"
#include "game/minigames/UIMiniGameController.h"

namespace catnook {

class MiniGame6Controller;

// The leap game's marks: five hearts for the good timings (the lives are
// the controller's).
class UIMiniGame6Controller : public UIMiniGameController {
public:
    static constexpr int kWinCount = 5;
    // The win is reported this long after the last heart filled.
    static constexpr float kReportDelay = 0.4f;

    // Set in the scene; their count is winCount.
    MiniGameMarks hearts;
    MiniGame6Controller* game = nullptr;

    void OnShow() override;
    void OnClose() override;
    void OnWin() override;
    void OnRestartGame() override;

    // A good timing; the fifth wins.
    void OnWinGame();
    // The last life is lost.
    void OnLoseGame();

private:
    void Reset();

    engine::TweenHandle report_;
};

}  // namespace catnook
