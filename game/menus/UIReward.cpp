/*
 * Offers the television's hearts in two sizes, at once or after a rewarded video. Both ways end in
 * Take, which pays, closes the window and runs the callback given to OnShow. OnShow raises
 * isOnShow of UIMoreLoves and Take lowers it again.
 */
#include "game/menus/UIReward.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameManager.h"
#include "game/menus/ManagerAds.h"
#include "game/menus/UIMoreLoves.h"
#include "game/ui/layout/WindowLayout.h"

namespace catnook {

void UIReward::Bind(const WindowLayout& layout) {
    btn = &layout.Bind<engine::ui::Button>("btn");
    xRewardBtn = &layout.Bind<engine::ui::Button>("xRewardBtn");
    tvIm = &layout.Bind<engine::ui::Image>("tvIm");
    // Measured here because ShowTelevision resizes this same image; later it would give the last
    // television's size.
    tvBox_ = tvIm->Object().Rect()->Size();
}

void UIReward::Awake() {
    btn->AddListener([this] { RewardBtn(); });
    xRewardBtn->AddListener([this] { XRewardBtn(); });
}

void UIReward::OnShow(std::function<void()> onClick, engine::SpriteId television) {
    ShowTelevision(television);
    Object().SetActive(true);
    if (UIMoreLoves::ins) UIMoreLoves::ins->isOnShow = true;
    a = std::move(onClick);
}

void UIReward::ShowTelevision(engine::SpriteId television) {
    if (!tvIm || television == engine::kNoSprite) return;
    tvIm->SetSprite(television);
    tvIm->SetNativeSize();
    engine::ui::RectTransform& rect = *tvIm->Object().Rect();
    const engine::Vec2 native = rect.Size();
    // Guards the divisions below against a zero size.
    if (native.x <= 0 || native.y <= 0 || tvBox_.x <= 0 || tvBox_.y <= 0) return;
    // The smaller ratio makes both sides fit. In a 200 by 100 box, a 400 by 100 picture scales by
    // 0.5 to 200 by 50, and a 50 by 50 one grows by 2 to 100 by 100.
    rect.SetSize(native * std::min(tvBox_.x / native.x, tvBox_.y / native.y));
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
    // Hidden before the callback runs, so a Take called from within it pays nothing.
    Object().SetActive(false);
    if (a) a();
}

}  // namespace catnook
