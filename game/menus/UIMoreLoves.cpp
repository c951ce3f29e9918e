/*
 * Trades rewarded videos for hearts. The video button asks ManagerAds for a video, its callback
 * leads to OnVideoReward, and the day's count in GameManager decides whether the button stays
 * usable.
 */
#include "game/menus/UIMoreLoves.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "game/core/GameManager.h"
#include "game/menus/ManagerAds.h"
#include "game/ui/UI.h"
#include "game/ui/layout/WindowLayout.h"

namespace catnook {

void UIMoreLoves::Bind(const WindowLayout& layout) {
    btnVideo = &layout.Bind<engine::ui::Button>("btnVideo");
    closeBtn = &layout.Bind<engine::ui::Button>("closeBtn");
}

void UIMoreLoves::Awake() {
    btnVideo->AddListener([this] { ShowVideo(); });
    closeBtn->AddListener([this] { OnClose(); });
}

void UIMoreLoves::OnShow() {
    Object().SetActive(true);
    isOnShow = true;
    if (UI::ins) UI::ins->isOnShowUI = true;
    UpdateVideoButton();
}

void UIMoreLoves::OnClose() {
    Object().SetActive(false);
    if (UI::ins) UI::ins->isOnShowUI = false;
    isOnShow = false;
}

void UIMoreLoves::ShowVideo() {
    if (!ManagerAds::Ins) {
        engine::Log::Error("more hearts: no ads");
        return;
    }
    // The callback holds this window, so the window must still exist when the video ends. A video
    // closed early pays nothing.
    ManagerAds::Ins->ShowRewardedVideo([this](bool rewarded) {
        if (rewarded) OnVideoReward();
    });
}

void UIMoreLoves::OnVideoReward() {
    GameManager* game = GameManager::ins;
    if (!game) return;
    UI::ins->PlayAudio(ClipType::Reward);
    game->PlayerHeart(game->PlayerHeart() + kVideoLove);
    // The count goes up before the button is refreshed: the tenth video takes it from 9 to 10, and
    // the button switches off.
    game->VideoCount(game->VideoCount() + 1);
    UpdateVideoButton();
}

void UIMoreLoves::UpdateVideoButton() {
    // Without a game the button is off too.
    btnVideo->SetInteractable(GameManager::ins && GameManager::ins->VideoCount() < kMaxVideoInDay);
}

}  // namespace catnook
