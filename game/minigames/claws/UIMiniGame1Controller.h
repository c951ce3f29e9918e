#pragma once

#include "game/minigames/MiniGameMarks.h"
#include "game/minigames/UIMiniGameController.h"

namespace catnook {

class MiniGame1Controller;

// The claw game's marks: a row of hearts per paw, one per claw of that paw,
// and five bolts for the misses.
class UIMiniGame1Controller : public UIMiniGameController {
public:
    // Claws to cut and misses allowed.
    static constexpr int kWinCount = 10;
    static constexpr int kLoseCount = 5;

    // Set in the scene; their counts are the claws cut on each paw and the misses.
    MiniGameMarks leftHearts;
    MiniGameMarks rightHearts;
    MiniGameMarks bolts;
    MiniGame1Controller* game = nullptr;

    void OnShow() override;
    void OnWin() override;
    void OnRestartGame() override;

    // A claw of the left or right paw was cut.
    void OnWinLeftGame();
    void OnWinRightGame();
    // A paw was touched.
    void OnLoseGame();

private:
    void Reset();
    void OnClaw(MiniGameMarks& row);
};

}  // namespace catnook
