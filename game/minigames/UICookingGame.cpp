/*
 * Routes a cooking game's results to the lunch box's events before telling the game itself, and on
 * closing ends the game first, then restores landscape and the house. The controller must be set,
 * while the two singletons may be absent.
 */
#include "game/minigames/UICookingGame.h"

#include "game/minigames/MiniGameController.h"
#include "game/minigames/UIMiniGame.h"
#include "game/ui/UI.h"

namespace catnook {

void UICookingGame::OnClose() {
    controller->OnClose();
    if (UIMiniGame::ins) UIMiniGame::ins->ChangeToLandScape();
    if (UI::ins) UI::ins->OnCloseMiniGame();
}

void UICookingGame::OnWin() {
    if (UIMiniGame::ins) UIMiniGame::ins->OnWinBento();
    controller->OnWin();
}

void UICookingGame::OnLose() {
    if (UIMiniGame::ins) UIMiniGame::ins->OnLoseBento();
    controller->OnLose();
}

}  // namespace catnook
