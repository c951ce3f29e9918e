/*
 * Shows the time left and sums the hearts of a round, then hands that sum to the shared mini-game
 * UI as the reward when the time is up.
 */
#include "game/minigames/holes/UIMiniGame5Controller.h"

#include "game/minigames/MiniGameTimeLine.h"
#include "game/minigames/UIMiniGame.h"
#include "game/minigames/holes/MiniGame5Controller.h"

namespace catnook {

void UIMiniGame5Controller::OnShow() {
    UIMiniGameController::OnShow();
    reward.Reset();
}

void UIMiniGame5Controller::UpdateTimeLine(float time, float maxTime) {
    ShowTimeLine(*timeLine, timeLineWidth, *timeLineTxt, time, maxTime);
}

void UIMiniGame5Controller::UpdateLove(int hearts) {
    // A tapped item reports after its spin, which can be later than the end of the round; such
    // hearts are dropped.
    if (game->IsOnGame()) reward.Add(hearts);
}

void UIMiniGame5Controller::OnWin() {
    if (UIMiniGame::ins) UIMiniGame::ins->OnWin(reward.value);
}

}  // namespace catnook
