/*
 * Pays out a won game. OnShow stores the reward, writes both amounts and opens the window after a
 * delay; both buttons then end in Collect, which differs only in the number of hearts it is given.
 * Collect hides the window before anything else changes, and that hidden state is what the video
 * callback checks before paying.
 */
#include "game/minigames/UIMiniGameWin.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/common/AudioManager.h"
#include "game/core/GameManager.h"
#include "game/menus/ManagerAds.h"
#include "game/minigames/MiniGame.h"
#include "game/minigames/MiniGameController.h"
#include "game/minigames/UIMiniGame.h"
#include "game/minigames/UISelectMinigame.h"

namespace catnook {

void UIMiniGameWin::Awake() {
    acceptBtn->AddListener([this] { Accept(); });
    doubleRewardBtn->AddListener([this] { DoubleReward(); });
}

void UIMiniGameWin::OnShow(int rewardValue) {
    r = rewardValue;
    rewardText->SetText(std::to_string(r));
    // A reward of 5 shows as 5 here and 10 on the double button, matching the 2 * r that
    // DoubleReward passes on.
    xRewardTxt->SetText(std::to_string(2 * r) + " ");
    // A pending opening is replaced, so the window opens once, counted from the latest call.
    showTween_.Kill();
    showTween_ = GetWorld().Tweens().DelayedCall(kShowDelay, [this] { Object().SetActive(true); }, true);
}

void UIMiniGameWin::CancelShow() { showTween_.Kill(); }

void UIMiniGameWin::Accept() { Collect(r); }

void UIMiniGameWin::DoubleReward() {
    // With no ad manager the tap does nothing and the window stays open for Accept.
    if (!ManagerAds::Ins) return;
    ManagerAds::Ins->ShowRewardedVideo([this](bool rewarded) {
        // The window may have been left meanwhile: nothing is paid twice.
        if (rewarded && Object().ActiveSelf()) Collect(2 * r);
    });
}

void UIMiniGameWin::Collect(int hearts) {
    if (AudioManager::ins) AudioManager::ins->PlayAudio(ClipType::Reward);
    // Hiding comes first so that a video callback arriving later finds the window inactive and
    // pays nothing.
    Object().SetActive(false);
    // The house comes back first, so the counter rises in view.
    if (UISelectMinigame::ins) {
        UISelectMinigame::ins->RunOnCompleteGame(true);
        UISelectMinigame::ins->RunOnCompleteWildGame(false);
    }
    // The hearts are added to the current total, not set, so each call of Collect pays again.
    if (GameManager::ins) GameManager::ins->PlayerHeart(GameManager::ins->PlayerHeart() + hearts);
    if (MiniGame::ins) {
        if (MiniGameController* game = MiniGame::ins->GetController()) game->OnClose();
    }
    if (UIMiniGame::ins) UIMiniGame::ins->ChangeToLandScape();
}

}  // namespace catnook
