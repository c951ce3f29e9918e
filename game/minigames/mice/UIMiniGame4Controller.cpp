/*
 * Keeps the score of the mice game and decides when it is over: escapes fill marks, catches add
 * hearts, and the last mark stops the game and pays out.
 */
#include "game/minigames/mice/UIMiniGame4Controller.h"

#include "engine/ui/Image.h"
#include "game/minigames/UIMiniGame.h"
#include "game/minigames/mice/MiniGame4Controller.h"

namespace catnook {

void UIMiniGame4Controller::OnShow() {
    UIMiniGameController::OnShow();
    Reset();
}

void UIMiniGame4Controller::OnRestartGame() { Reset(); }

void UIMiniGame4Controller::Reset() {
    hearts.Reset();
    reward.Reset();
}

void UIMiniGame4Controller::OnLoseGame() {
    if (hearts.count >= kEscapes) return;
    if (engine::ui::Image* mark = hearts.Fill()) BoltAnim(mark);
    if (hearts.count < kEscapes) return;
    // The game stops before the payout, so later catches no longer add to the reward.
    game->OnLose();
    OnWin();
}

void UIMiniGame4Controller::UpdateRewardLove(int earned) {
    if (game->IsOnGame()) reward.Add(earned);
}

void UIMiniGame4Controller::OnWin() {
    if (UIMiniGame::ins) UIMiniGame::ins->OnWin(reward.value);
}

}  // namespace catnook
