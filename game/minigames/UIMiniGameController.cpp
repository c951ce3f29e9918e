/*
 * Gives minigame layers their shared ways out and mark animations. SetUp wires the close button to
 * the virtual OnClose, so a tap first reaches the override of the game on screen, which is
 * expected to end in the base version. Leaving hides the layer and the controller object, then
 * hands a loss to UISelectMinigame, whose stored handler brings the house back. The singletons are
 * tested before use, so a missing one skips its own step and the rest still run.
 */
#include "game/minigames/UIMiniGameController.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "game/common/AudioManager.h"
#include "game/common/GameHelper.h"
#include "game/minigames/MiniGame.h"
#include "game/minigames/MiniGameController.h"
#include "game/minigames/UIMiniGame.h"
#include "game/minigames/UIMiniGameLose.h"
#include "game/minigames/UIPopupTutorial.h"
#include "game/minigames/UISelectMinigame.h"
#include "game/ui/UI.h"

namespace catnook {

void UIMiniGameController::SetUp() {
    closeBtn->AddListener([this] {
        OnClose();
        if (AudioManager::ins) AudioManager::ins->PlayAudio(ClipType::Click);
    });
    tutorialBtn->AddListener([this] { tut->OnShow({}); });
}

void UIMiniGameController::OnShow() { Object().SetActive(true); }

void UIMiniGameController::OnClose() {
    Object().SetActive(false);
    // A countdown or flash still running would start the game again.
    if (UIMiniGame::ins) UIMiniGame::ins->StopSequences();
    if (MiniGame::ins) {
        if (MiniGameController* game = MiniGame::ins->GetController()) game->Object().SetActive(false);
    }
    if (UIMiniGame::ins) UIMiniGame::ins->ChangeToLandScape();
    // At most one of the two handlers is set for a started game, and an empty one does nothing, so
    // both can be called without knowing which kind of cat is playing. After a result has already
    // been delivered, both calls are harmless.
    if (UISelectMinigame::ins) {
        UISelectMinigame::ins->RunOnCompleteGame(false);
        UISelectMinigame::ins->RunOnCompleteWildGame(false);
    }
    // UISelectMinigame raises this flag when a game starts; here it drops again once the game has
    // been left.
    if (UI::ins) UI::ins->isOnShowUI = false;
}

// The completion handlers and isOnShowUI are left as they stand, unlike in OnClose.
void UIMiniGameController::OnCloseBento() {
    Object().SetActive(false);
    if (MiniGame::ins) {
        if (MiniGameController* game = MiniGame::ins->GetController()) game->Object().SetActive(false);
    }
    if (UIMiniGame::ins) UIMiniGame::ins->ChangeToLandScape();
}

void UIMiniGameController::OnLose() {
    // The controller is told before the window is asked for, since the window itself only opens
    // after its own delay.
    if (MiniGame::ins) {
        if (MiniGameController* game = MiniGame::ins->GetController()) game->OnLose();
    }
    if (UIMiniGame::ins && UIMiniGame::ins->lose) UIMiniGame::ins->lose->OnShow();
}

void UIMiniGameController::HeartAnim(engine::ui::Image* image) {
    if (AudioManager::ins) AudioManager::ins->PlayAudio(ClipType::Heart);
    GameHelper::DoScaleAnim(image, 1, 3, 0.1f, 0.3f);
}

void UIMiniGameController::BoltAnim(engine::ui::Image* image) {
    if (AudioManager::ins) AudioManager::ins->PlayAudio(ClipType::Bolt);
    GameHelper::DoMoveScaleAnim(image, 4, 1, 0.14f, 0.1f);
}

}  // namespace catnook
