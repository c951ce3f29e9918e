/*
 * Shows the arrow game's score, progress and time, and passes a win on to the controller. The
 * score text changes at once while the bar glides after it, with shown_ holding the fill now on
 * screen.
 */
#include "game/minigames/arrows/UINauAn3Controller.h"

#include "game/minigames/MiniGameTimeLine.h"

#include <algorithm>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "game/minigames/MiniGameController.h"
#include "game/minigames/UIMiniGame.h"
#include "game/minigames/arrows/NauAn3Controller.h"

namespace catnook {

void UINauAn3Controller::OnShow() {
    UICookingGame::OnShow();
    OnRestartGame();
}

void UINauAn3Controller::OnClose() {
    tween.Kill();
    UICookingGame::OnClose();
}

void UINauAn3Controller::OnWin() {
    controller->OnWin();
    if (UIMiniGame::ins) UIMiniGame::ins->OnWinBento();
}

void UINauAn3Controller::OnRestartGame() {
    // A running tween would write its old values over the emptied bar.
    tween.Kill();
    shown_ = 0;
    im.Set(0);
    pointTxt->SetText("0");
}

void UINauAn3Controller::ShowPoint(int point) {
    pointTxt->SetText(std::to_string(point));
    // The fill is the score's share of 100, held within 0 to 1: 45 points give 0.45, while -3
    // gives 0 although the text shows -3.
    const float to = static_cast<float>(std::clamp(point, 0, NauAn3Controller::kWinPoints)) / NauAn3Controller::kWinPoints;
    tween.Kill();
    tween = GetWorld()
                .Tweens()
                .Number(shown_, to, kProgressSeconds,
                        [this](float v) {
                            shown_ = v;
                            im.Set(v);
                        })
                .LinkTo(Object());
}

void UINauAn3Controller::ShowTime(float time, float maxTime) {
    ShowTimeLine(*timeLine, timeLineWidth, *timeLineTxt, time, maxTime);
}

}  // namespace catnook
