/*
 * Fills a heart for each good timing the controller reports and, once the fifth is filled,
 * announces the win after a short delay. The pending announcement is held in report_, so a reset
 * or closing can cancel it.
 */
#include "game/minigames/leap/UIMiniGame6Controller.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "game/minigames/MiniGameData.h"
#include "game/minigames/UIMiniGame.h"
#include "game/minigames/leap/MiniGame6Controller.h"

namespace catnook {

void UIMiniGame6Controller::OnShow() {
    UIMiniGameController::OnShow();
    Reset();
}

void UIMiniGame6Controller::OnRestartGame() { Reset(); }

void UIMiniGame6Controller::OnClose() {
    report_.Kill();
    UIMiniGameController::OnClose();
}

void UIMiniGame6Controller::Reset() {
    // A win still waiting to be reported would otherwise land in the round that is just starting.
    report_.Kill();
    hearts.Reset();
}

void UIMiniGame6Controller::OnWinGame() {
    if (engine::ui::Image* mark = hearts.Fill()) HeartAnim(mark);
    if (hearts.count != kWinCount) return;
    report_ = GetWorld()
                  .Tweens()
                  .DelayedCall(kReportDelay,
                               [this] {
                                   // The shared UI gets the reward first, then the controller is
                                   // told of the win.
                                   OnWin();
                                   game->OnWin();
                               })
                  .LinkTo(Object());
}

void UIMiniGame6Controller::OnLoseGame() {
    UIMiniGameController::OnLose();
    game->OnLose();
}

void UIMiniGame6Controller::OnWin() {
    if (UIMiniGame::ins) UIMiniGame::ins->OnWin(game->info->rewardValue);
}

}  // namespace catnook
