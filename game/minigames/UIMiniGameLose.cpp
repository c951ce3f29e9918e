/*
 * Offers another attempt or an exit after a lost game. OnShow picks the button set and schedules
 * the window, and CancelShow withdraws it while it is still pending. Retry leaves the completion
 * handlers in UISelectMinigame untouched, so the next attempt still has a result to deliver,
 * whereas Close spends them with a loss.
 */
#include "game/minigames/UIMiniGameLose.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "game/common/AudioManager.h"
#include "game/menus/ManagerAds.h"
#include "game/minigames/MiniGame.h"
#include "game/minigames/MiniGameController.h"
#include "game/minigames/UIMiniGame.h"
#include "game/minigames/UISelectMinigame.h"

namespace catnook {

namespace {
void Click() {
    if (AudioManager::ins) AudioManager::ins->PlayAudio(ClipType::Click);
}
}  // namespace

void UIMiniGameLose::Awake() {
    noBtn->AddListener([this] { Close(); });
    noBtn2->AddListener([this] { Close(); });
    retryBtn->AddListener([this] { Retry(); });
}

void UIMiniGameLose::OnShow() {
    // Without a MiniGame instance this is false, which leaves the give-up button alone.
    const bool canRevive = MiniGame::ins && MiniGame::ins->isCanRevive;
    btnGo1->SetActive(canRevive);
    btnGo2->SetActive(!canRevive);
    // Dropping the earlier call keeps two losses in quick succession from opening the window
    // twice.
    showTween_.Kill();
    showTween_ = GetWorld().Tweens().DelayedCall(kShowDelay, [this] { Object().SetActive(true); }, true);
}

void UIMiniGameLose::CancelShow() { showTween_.Kill(); }

void UIMiniGameLose::Retry() {
    Click();
    // The window stays up until this runs, either as the ad's callback or directly when there is
    // no ManagerAds.
    const auto again = [this] {
        Object().SetActive(false);
        if (UIMiniGame::ins) UIMiniGame::ins->PlayFlashRetry(UIMiniGame::ins->curGameIndex);
    };
    if (ManagerAds::Ins) ManagerAds::Ins->ShowInterstitial(again);
    else again();
}

void UIMiniGameLose::Close() {
    Click();
    Object().SetActive(false);
    // The controller closes and the screen turns before the handlers run, because those bring the
    // house back.
    if (MiniGame::ins) {
        if (MiniGameController* game = MiniGame::ins->GetController()) game->OnClose();
    }
    if (UIMiniGame::ins) UIMiniGame::ins->ChangeToLandScape();
    if (UISelectMinigame::ins) {
        UISelectMinigame::ins->RunOnCompleteGame(false);
        UISelectMinigame::ins->RunOnCompleteWildGame(false);
    }
}

}  // namespace catnook
