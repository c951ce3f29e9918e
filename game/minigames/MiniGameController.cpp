/*
 * Default steps of a minigame's life: OnShow activates the object and then runs the virtual
 * set-up, while OnWin and OnLose only drop isOnGame, leaving the game on screen until OnClose.
 */
#include "game/minigames/MiniGameController.h"

#include "engine/scene/GameObject.h"
#include "game/common/MultiResolution.h"
#include "game/minigames/UIMiniGame.h"

namespace catnook {

void MiniGameController::OnLose() { isOnGame = false; }

void MiniGameController::OnWin() { isOnGame = false; }

void MiniGameController::OnClose() {
    Object().SetActive(false);
    if (UIMiniGame::ins) UIMiniGame::ins->StopSequences();
}

void MiniGameController::OnShow() {
    Object().SetActive(true);
    SetUpOnStart();
}

void MiniGameController::SetUpOnStart() {
    if (UIMiniGame::ins) UIMiniGame::ins->ChangeToLandScape();
    PlayMusic();
}

void MiniGameController::ScaleBg() {
    // Without a MultiResolution the background keeps a scale of 1.
    const float scale = MultiResolution::ins ? MultiResolution::ins->baseScale : 1.0f;
    if (bg) bg->SetLocalScale(engine::Vec2{scale, 1.0f});
}

}  // namespace catnook
