#include "game/minigames/rub/UIMiniGame2Controller.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/minigames/MiniGameData.h"
#include "game/minigames/UIMiniGame.h"
#include "game/minigames/rub/MiniGame2Controller.h"

namespace catnook {

std::string UIMiniGame2Controller::TimeText(float time) {
    if (time <= 0) return "0:0";
    const int seconds = static_cast<int>(time);
    const int hundredths = static_cast<int>((time - static_cast<float>(seconds)) * 100);
    return std::to_string(seconds) + ":" + std::to_string(hundredths);
}

void UIMiniGame2Controller::UpdateTimeLine(float time, float maxTime) {
    const float fill = maxTime > 0 ? std::clamp(time / maxTime, 0.0f, 1.0f) : 0.0f;
    engine::ui::RectTransform* rect = timeLine->Rect();
    rect->SetSize({timeLineWidth * fill, rect->Size().y});
    timeLineTxt->SetText(TimeText(time));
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
