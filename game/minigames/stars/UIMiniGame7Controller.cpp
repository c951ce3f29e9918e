/*
 * Counts redrawn figures in hearts and decides what follows each one: the countdown to the next
 * figure, or the win after the fifth. Both follow-ups wait in the single handle next_, which is
 * killed on show, on close and before a new one is set.
 */
#include "game/minigames/stars/UIMiniGame7Controller.h"

#include "engine/anim/TweenManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "game/minigames/MiniGameData.h"
#include "game/minigames/MiniGameTimeLine.h"
#include "game/minigames/UIMiniGame.h"
#include "game/minigames/stars/MiniGame7Controller.h"

namespace catnook {

void UIMiniGame7Controller::OnShow() {
    UIMiniGameController::OnShow();
    next_.Kill();
    hearts.Reset();
}

void UIMiniGame7Controller::OnClose() {
    next_.Kill();
    UIMiniGameController::OnClose();
}

void UIMiniGame7Controller::UpdateTimeLine(float time, float maxTime) {
    ShowTimeLine(*timeLine, timeLineWidth, *timeLineTxt, time, maxTime);
}

void UIMiniGame7Controller::OnWinGame() {
    if (engine::ui::Image* mark = hearts.Fill()) HeartAnim(mark);
    engine::TweenManager& tweens = GetWorld().Tweens();
    next_.Kill();
    if (hearts.count == kWinCount) {
        game->OnWin();
        // The game is told of the win at once; the reward is reported 0.4 seconds later. The link
        // ties the delayed call to this object, which its function uses.
        next_ = tweens.DelayedCall(kReportDelay, [this] { OnWin(); }).LinkTo(Object());
        return;
    }
    // Chosen for the coming figure: after hearts 1 and 2 it is still an easier one (3 seconds),
    // after 3 and 4 a harder one (5 seconds).
    const int look = hearts.count <= 2 ? kEasyLook : kHardLook;
    next_ = tweens.DelayedCall(kNextDelay, [look] {
                      if (UIMiniGame::ins) UIMiniGame::ins->PlayFlashPreload(look);
                  }).LinkTo(Object());
}

void UIMiniGame7Controller::OnWin() {
    if (UIMiniGame::ins) UIMiniGame::ins->OnWin(game->info->rewardValue);
}

}  // namespace catnook
