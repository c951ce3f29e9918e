/*
 * Keeps the score of the spots game in its marks and ends the game when a row is full. The fifth
 * heart tells the controller at once but reports the reward only after kReportDelay, while the
 * fifth bolt reports the loss right away.
 */
#include "game/minigames/spots/UIMiniGame3Controller.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "game/minigames/MiniGameData.h"
#include "game/minigames/UIMiniGame.h"
#include "game/minigames/spots/MiniGame3Controller.h"

namespace catnook {

void UIMiniGame3Controller::OnShow() {
    UIMiniGameController::OnShow();
    Reset();
}

void UIMiniGame3Controller::OnRestartGame() { Reset(); }

void UIMiniGame3Controller::OnClose() {
    report_.Kill();
    UIMiniGameController::OnClose();
}

void UIMiniGame3Controller::Reset() {
    // A win still waiting to be reported belongs to the round before and must not reach the new
    // one.
    report_.Kill();
    hearts.Reset();
    bolts.Reset();
}

void UIMiniGame3Controller::OnWinGame() {
    // Without a mark from Fill there is nothing to animate.
    if (engine::ui::Image* mark = hearts.Fill()) HeartAnim(mark);
    if (hearts.count != kWinCount) return;
    game->OnWin();
    report_ = GetWorld().Tweens().DelayedCall(kReportDelay, [this] { OnWin(); }).LinkTo(Object());
}

void UIMiniGame3Controller::OnLoseGame() {
    if (engine::ui::Image* mark = bolts.Fill()) BoltAnim(mark);
    if (bolts.count != kLoseCount) return;
    game->OnLose();
    UIMiniGameController::OnLose();
}

void UIMiniGame3Controller::OnWin() {
    if (UIMiniGame::ins) UIMiniGame::ins->OnWin(game->info->rewardValue);
}

}  // namespace catnook
