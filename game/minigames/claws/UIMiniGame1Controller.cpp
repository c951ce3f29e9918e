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
    leftWinCount = rightWinCount = loseCount = 0;
    for (auto* row : {&leftHearts, &rightHearts})
        for (engine::ui::Image* mark : *row) mark->SetSprite(heartIcons[0]);
    for (engine::ui::Image* mark : bolts) mark->SetSprite(boltIcons[0]);
}

void UIMiniGame1Controller::Fill(std::vector<engine::ui::Image*>& row, int& count) {
    if (count < static_cast<int>(row.size())) {
        engine::ui::Image* mark = row[static_cast<size_t>(count)];
        mark->SetSprite(heartIcons[1]);
        HeartAnim(mark);
    }
    ++count;
}

void UIMiniGame1Controller::OnWinLeftGame() {
    Fill(leftHearts, leftWinCount);
    CheckWin();
}

void UIMiniGame1Controller::OnWinRightGame() {
    Fill(rightHearts, rightWinCount);
    CheckWin();
}

void UIMiniGame1Controller::CheckWin() {
    if (leftWinCount + rightWinCount != kWinCount) return;
    game->OnWin();
    OnWin();
}

void UIMiniGame1Controller::OnLoseGame() {
    if (loseCount < static_cast<int>(bolts.size())) {
        engine::ui::Image* mark = bolts[static_cast<size_t>(loseCount)];
        mark->SetSprite(boltIcons[1]);
        BoltAnim(mark);
    }
    if (++loseCount != kLoseCount) return;
    game->OnLose();
    UIMiniGameController::OnLose();
}

void UIMiniGame1Controller::OnWin() {
    if (UIMiniGame::ins) UIMiniGame::ins->OnWin(game->info->rewardValue);
}

}  // namespace catnook
