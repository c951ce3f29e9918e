/*
 * Keeps the score of the claw game in its marks: hearts per paw for cuts, bolts for misses. The
 * controller reports each result, and when a total is reached this class tells the controller
 * first and then shows the win or loss.
 */
#include "game/minigames/claws/UIMiniGame1Controller.h"

#include "engine/ui/Image.h"
#include "game/minigames/MiniGameData.h"
#include "game/minigames/UIMiniGame.h"
#include "game/minigames/claws/MiniGame1Controller.h"

namespace catnook {

void UIMiniGame1Controller::OnShow() {
    UIMiniGameController::OnShow();
    Reset();
}

void UIMiniGame1Controller::OnRestartGame() { Reset(); }

void UIMiniGame1Controller::Reset() {
    leftHearts.Reset();
    rightHearts.Reset();
    bolts.Reset();
}

void UIMiniGame1Controller::OnWinLeftGame() { OnClaw(leftHearts); }

void UIMiniGame1Controller::OnWinRightGame() { OnClaw(rightHearts); }

void UIMiniGame1Controller::OnClaw(MiniGameMarks& row) {
    if (engine::ui::Image* mark = row.Fill()) HeartAnim(mark);
    // Both rows count together, so 5 + 5 wins but 5 + 4 does not. Testing for equality ends the
    // game at the tenth claw.
    if (leftHearts.count + rightHearts.count != kWinCount) return;
    game->OnWin();
    OnWin();
}

void UIMiniGame1Controller::OnLoseGame() {
    if (engine::ui::Image* mark = bolts.Fill()) BoltAnim(mark);
    if (bolts.count != kLoseCount) return;
    game->OnLose();
    UIMiniGameController::OnLose();
}

void UIMiniGame1Controller::OnWin() {
    if (UIMiniGame::ins) UIMiniGame::ins->OnWin(game->info->rewardValue);
}

}  // namespace catnook
