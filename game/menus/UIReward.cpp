#include "game/menus/UIReward.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "game/core/GameManager.h"
#include "game/menus/ManagerAds.h"
#include "game/menus/UIMoreLoves.h"
#include "game/ui/layout/WindowLayout.h"

namespace catnook {

void UIReward::Bind(const WindowLayout& layout) {
    btn = &layout.Bind<engine::ui::Button>("btn");
    xRewardBtn = &layout.Bind<engine::ui::Button>("xRewardBtn");
}

void UIReward::Awake() {
    btn->AddListener([this] { RewardBtn(); });
    xRewardBtn->AddListener([this] { XRewardBtn(); });
}

void UIReward::OnShow(std::function<void()> onClick) {
    Object().SetActive(true);
    if (UIMoreLoves::ins) UIMoreLoves::ins->isOnShow = true;
    a = std::move(onClick);
}

void UIReward::RewardBtn() { Take(kBaseLove); }

void UIReward::XRewardBtn() {
    if (!ManagerAds::Ins) {
        engine::Log::Error("television reward: no ads");
        return;
    }
    ManagerAds::Ins->ShowRewardedVideo([this](bool rewarded) {
        if (rewarded) Take(kVideoLove);
    });
}

void UIReward::Take(int love) {
    if (!Object().ActiveSelf()) return;
    if (GameManager* game = GameManager::ins) game->PlayerHeart(game->PlayerHeart() + love);
    if (UIMoreLoves::ins) UIMoreLoves::ins->isOnShow = false;
    Object().SetActive(false);
    if (a) a();
}

}  // namespace catnook
