#pragma once

#include "engine/anim/TweenHandle.h"
#include "game/minigames/MiniGameMarks.h"
#include "game/minigames/UIMiniGameController.h"

namespace catnook {

class MiniGame3Controller;

// The spots game's marks: five hearts for the spots found, five bolts for
// the misses.
class UIMiniGame3Controller : public UIMiniGameController {
public:
    static constexpr int kWinCount = 5;
    static constexpr int kLoseCount = 5;
    // The win is reported this long after the last heart filled.
    static constexpr float kReportDelay = 0.4f;

    // Set in the scene; their counts are the spots found and the misses.
    MiniGameMarks hearts;
    MiniGameMarks bolts;
    MiniGame3Controller* game = nullptr;

    void OnShow() override;
    void OnClose() override;
    void OnWin() override;
    void OnRestartGame() override;

    // A spot was found / the cat was tapped off the spots.
    void OnWinGame();
    void OnLoseGame();

private:
    void Reset();

    engine::TweenHandle report_;
};

}  // namespace catnook
