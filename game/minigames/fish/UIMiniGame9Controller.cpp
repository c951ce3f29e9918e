/*
 * Counts catches and misses on the marks and picks what follows each turn. A count still short of
 * five brings in the next turn through UIMiniGame; the fifth mark tells the game and then shows
 * the result.
 */
#include "game/minigames/fish/UIMiniGame9Controller.h"

#include "engine/ui/Image.h"
#include "game/minigames/MiniGameData.h"
#include "game/minigames/UIMiniGame.h"
#include "game/minigames/fish/MiniGame9Controller.h"

namespace catnook {

void UIMiniGame9Controller::OnShow() {
    UIMiniGameController::OnShow();
    hearts.Reset();
    bolts.Reset();
}

void UIMiniGame9Controller::OnWinGame() {
    if (engine::ui::Image* mark = hearts.Fill()) HeartAnim(mark);
    // Read after Fill, so that the fifth catch itself ends the game.
    if (hearts.count < kWinCount) {
        if (UIMiniGame::ins) UIMiniGame::ins->PlayPreloadNotFlash(0);
        return;
    }
    game->OnWin();
    OnWin();
}

void UIMiniGame9Controller::OnLoseGame() {
    if (engine::ui::Image* mark = bolts.Fill()) BoltAnim(mark);
    if (bolts.count < kLoseCount) {
        if (UIMiniGame::ins) UIMiniGame::ins->PlayPreloadNotFlash(0);
        return;
    }
    game->OnLose();
    UIMiniGameController::OnLose();
}

void UIMiniGame9Controller::OnWin() {
    if (UIMiniGame::ins) UIMiniGame::ins->OnWin(game->info->rewardValue);
}

}  // namespace catnook
