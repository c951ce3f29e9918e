/*
 * Shows the hearts collected and the time left in the paw game. The controller pushes both values
 * in, and currentRewardLove is the one record of the score, which OnWin hands to the shared
 * minigame UI.
 */
#include "game/minigames/paws/UIMinigame11Controller.h"

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/GameHelper.h"
#include "game/minigames/MiniGameTimeLine.h"
#include "game/minigames/UIMiniGame.h"

namespace catnook {

void UIMinigame11Controller::OnShow() {
    UIMiniGameController::OnShow();
    currentRewardLove = 0;
    loveReward->SetText("0");
}

void UIMinigame11Controller::OnClose() {
    rewardHeartAnim_.Kill();
    UIMiniGameController::OnClose();
}

void UIMinigame11Controller::UpdateLove(int hearts) {
    currentRewardLove += hearts;
    loveReward->SetText(std::to_string(currentRewardLove));
    // Quick taps arrive before the last pop has ended; killing it keeps two animations from
    // pulling at the heart's scale.
    rewardHeartAnim_.Kill();
    rewardHeartAnim_ = GameHelper::DoScaleAnim(rewardHeart, 1, 1.4f, 0.08f, 0.15f);
}

void UIMinigame11Controller::UpdateTimeLine(float time, float maxTime) {
    // On the last frame the time can be slightly below zero, since the controller subtracts the
    // frame time before calling.
    ShowTimeLine(*timeLine, timeLineWidth, *timeLineTxt, time, maxTime);
}

void UIMinigame11Controller::OnWin() {
    if (UIMiniGame::ins) UIMiniGame::ins->OnWin(currentRewardLove);
}

}  // namespace catnook
