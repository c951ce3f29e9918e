/*
 * Shows the time left and reports a win: the controller's OnWin runs first, then the shared
 * UIMiniGame gets the reward value from the game's info. The scene must have set game by then.
 */
#include "game/minigames/rub/UIMiniGame2Controller.h"

#include "game/minigames/MiniGameData.h"
#include "game/minigames/MiniGameTimeLine.h"
#include "game/minigames/UIMiniGame.h"
#include "game/minigames/rub/MiniGame2Controller.h"

namespace catnook {

void UIMiniGame2Controller::UpdateTimeLine(float time, float maxTime) {
    ShowTimeLine(*timeLine, timeLineWidth, *timeLineTxt, time, maxTime);
}

void UIMiniGame2Controller::OnWinGame() {
    game->OnWin();
    OnWin();
}

void UIMiniGame2Controller::OnLoseGame() { UIMiniGameController::OnLose(); }

void UIMiniGame2Controller::OnWin() {
    if (UIMiniGame::ins) UIMiniGame::ins->OnWin(game->info->rewardValue);
}

}  // namespace catnook
