/*
 * Opens an area's shop behind a white flash and fades it out again on closing. The typed OnShow
 * picks the shop and its header, then calls the plain OnShow, whose flash callback leads to
 * ShowData and the tab view. The type therefore has to be set before the flash starts.
 */
#include "game/shop/UIShoppingPopup.h"

#include <stdexcept>

#include "engine/scene/AlphaGroup.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "game/shop/UITabView.h"
#include "game/shop/UITopShop.h"
#include "game/ui/UI.h"
#include "game/ui/UIGeneral.h"
#include "game/ui/UIPopup.h"
#include "game/ui/WhiteFlash.h"

namespace catnook {

void UIShoppingPopup::OnShow(ShopTabType shopType) {
    // Each case sets the type itself, so a value outside the enum throws with the old type and
    // header kept. BoxesCat leaves the header as it is.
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
    PlayWhiteFlash(flashTween_, *flashIm, Object(),
                   {.fadeIn = kFlashIn, .hold = kFlashHold, .fadeOut = kFlashOut, .fromAlpha = kFlashStartAlpha},
                   [this] { ShowAtWhite([this] { ShowData(); }); });
}

void UIShoppingPopup::ShowData() { tabView->GenerateTabView(type); }

void UIShoppingPopup::SuddenShow(std::function<void()> action) { IPopup::SuddenShow(flashIm, std::move(action)); }

void UIShoppingPopup::OnClose() {
    UI::ins->PlayAudio(ClipType::Click);
    if (IPopup* tab = UI::ins->popup->shoppingTab) tab->OnShow();
    // An earlier fade must not go on driving the same group. The object is switched off only once
    // the new fade completes, as doing it at once would hide the fade.
    fadeTween.Kill();
    fadeTween = GetWorld().Tweens().Fade(group, 0, timeFadeOut).OnComplete([this] { Object().SetActive(false); });
    if (UI::ins->general) UI::ins->general->ControlNavigationBar(true);
}

}  // namespace catnook
