/*
 * Fills a heart for each returned ball and ends the game as won once the row is full; a single
 * miss goes straight to the base class's losing result.
 */
#include "game/minigames/bounce/UIMiniGame10Controller.h"

#include "engine/ui/Image.h"
#include "game/minigames/MiniGameData.h"
#include "game/minigames/UIMiniGame.h"
#include "game/minigames/bounce/MiniGame10Controller.h"

namespace catnook {

void UIMiniGame10Controller::OnShow() {
    UIMiniGameController::OnShow();
    hearts.Reset();
}

void UIMiniGame10Controller::OnWinGame() {
    if (engine::ui::Image* mark = hearts.Fill()) HeartAnim(mark);
    if (hearts.count < kWinCount) return;
    // The controller learns of the win before the result appears.
    game->OnWin();
    OnWin();
}

void UIMiniGame10Controller::OnLoseGame() { UIMiniGameController::OnLose(); }

void UIMiniGame10Controller::OnWin() {
    if (UIMiniGame::ins) UIMiniGame::ins->OnWin(game->info->rewardValue);
}

}  // namespace catnook
