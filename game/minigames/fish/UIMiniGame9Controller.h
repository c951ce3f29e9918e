#pragma once

#include "game/minigames/MiniGameMarks.h"
#include "game/minigames/UIMiniGameController.h"

namespace catnook {

class MiniGame9Controller;

// The fish game's marks: five hearts for the fish caught, five bolts for the
// misses. Every turn but the last brings the next fish after a short count.
class UIMiniGame9Controller : public UIMiniGameController {
public:
    static constexpr int kWinCount = 5;
    static constexpr int kLoseCount = 5;

    // Set in the scene; their counts are winCount and loseCount.
    MiniGameMarks hearts;
    MiniGameMarks bolts;
    MiniGame9Controller* game = nullptr;

    void OnShow() override;
    void OnWin() override;

    // The player caught a yellow fish / touched a black one or was too slow.
    void OnWinGame();
    void OnLoseGame();
};

}  // namespace catnook
