#include "game/shop/UIShoppingPopup.h"

#include <stdexcept>

#include "engine/scene/AlphaGroup.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "game/ui/UI.h"
#include "game/ui/UIGeneral.h"
#include "game/ui/UIPopup.h"
#include "game/shop/UIShoppingTab.h"
#include "game/shop/UITabView.h"
#include "game/shop/UITopShop.h"

namespace catnook {

void UIShoppingPopup::OnShow(ShopTabType shopType) {
    switch (shopType) {
        case ShopTabType::Lounge:
            type = shopType;
            topShop->OnShow(1);
            break;
        case ShopTabType::Garden:
        case ShopTabType::Bedroom:
        case ShopTabType::Rooftop:
            type = shopType;
            topShop->OnShow(0);
            break;
        case ShopTabType::BoxesCat: type = shopType; break;
        default: throw std::out_of_range("type");
    }
    OnShow();
}

void UIShoppingPopup::OnShow() {
    Object().SetActive(true);
    flashIm->Object().SetActive(true);
    flashIm->SetAlpha(kFlashStartAlpha);
    engine::TweenManager& tweens = GetWorld().Tweens();
    flashTween_.Kill();
    engine::SequenceHandle flash = tweens.NewSequence();
    flash.Append(tweens.Fade(flashIm, 1, kFlashIn))
        .AppendCallback([this] {
            if (UI::ins->general) UI::ins->general->ControlNavigationBar(false);
            UI::ins->popup->OnShow([this] { OnExitNotClosePopup(); });
            fadeTween.Kill();
            group->SetAlpha(1);
            ShowData();
        })
        .AppendInterval(kFlashHold)
        .Append(tweens.Fade(flashIm, 0, kFlashOut))
        .AppendCallback([this] { flashIm->Object().SetActive(false); });
    flash.LinkTo(Object());
    flashTween_ = flash;
}

void UIShoppingPopup::ShowData() { tabView->GenerateTabView(type); }

void UIShoppingPopup::SuddenShow(std::function<void()> action) { IPopup::SuddenShow(flashIm, std::move(action)); }

void UIShoppingPopup::OnClose() {
    UI::ins->PlayAudio(ClipType::Click);
    if (UIShoppingTab* tab = UI::ins->popup->shoppingTab) tab->OnShow();
    fadeTween.Kill();
    fadeTween = GetWorld().Tweens().Fade(group, 0, timeFadeOut).OnComplete([this] { Object().SetActive(false); });
    if (UI::ins->general) UI::ins->general->ControlNavigationBar(true);
}

}  // namespace catnook
