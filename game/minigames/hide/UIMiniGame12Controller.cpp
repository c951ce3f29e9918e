/*
 * Keeps the score of the hide-and-seek game and times what follows each guess. A mark short of the
 * fifth leads to NextTurn; the fifth tells the game at once and shows the result after a pause.
 * Both waits share the handle next_, as only one of them follows a guess.
 */
#include "game/minigames/hide/UIMiniGame12Controller.h"

#include "engine/anim/TweenManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "game/minigames/MiniGameData.h"
#include "game/minigames/UIMiniGame.h"
#include "game/minigames/hide/MiniGame12Controller.h"

namespace catnook {

void UIMiniGame12Controller::OnShow() {
    UIMiniGameController::OnShow();
    // A wait left from an earlier game would otherwise bring in a turn or a result over the new
    // one.
    next_.Kill();
    hearts.Reset();
    bolts.Reset();
}

void UIMiniGame12Controller::OnClose() {
    next_.Kill();
    UIMiniGameController::OnClose();
}

void UIMiniGame12Controller::OnWinGame() {
    if (engine::ui::Image* mark = hearts.Fill()) HeartAnim(mark);
    if (hearts.count < kWinCount) {
        NextTurn();
        return;
    }
    game->OnWin();
    next_ = GetWorld().Tweens().DelayedCall(kResultDelay, [this] { OnWin(); }).LinkTo(Object());
}

void UIMiniGame12Controller::OnLoseGame() {
    if (engine::ui::Image* mark = bolts.Fill()) BoltAnim(mark);
    if (bolts.count < kLoseCount) {
        NextTurn();
        return;
    }
    game->OnLose();
    next_ = GetWorld().Tweens().DelayedCall(kResultDelay, [this] { UIMiniGameController::OnLose(); }).LinkTo(Object());
}

void UIMiniGame12Controller::NextTurn() {
    next_ = GetWorld()
                .Tweens()
                .DelayedCall(kNextTurnDelay,
                             [] {
                                 // The window is looked up when the wait ends, so the callback
                                 // needs nothing captured.
                                 if (UIMiniGame::ins) UIMiniGame::ins->PlayPreloadNotCount();
                             })
                .LinkTo(Object());
}

void UIMiniGame12Controller::OnWin() {
    if (UIMiniGame::ins) UIMiniGame::ins->OnWin(game->info->rewardValue);
}

}  // namespace catnook
