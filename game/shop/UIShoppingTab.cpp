/*
 * Runs the shop's first page, from which the player picks an area's shop or the cat-box shop.
 * OnShow hides the HUD and sets up the lockable areas from the game's area states, and the buttons
 * lead to OpenShop or the cat-box popup. Both ways of leaving the page bring the HUD back.
 */
#include "game/shop/UIShoppingTab.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/GameManager.h"
#include "game/menus/UIMenu.h"
#include "game/ui/UI.h"
#include "game/ui/UIGeneral.h"
#include "game/ui/UIPopup.h"
#include "game/shop/UIShoppingPopup.h"

namespace catnook {

namespace {

void ShowHud(bool isShow) {
    if (UI::ins->general) UI::ins->general->Object().SetActive(isShow);
}

void OpenShop(ShopTabType type) {
    UI::ins->PlayAudio(ClipType::Click);
    if (auto* shop = UIPopup::As<UIShoppingPopup>(UI::ins->popup->shoppingPopup)) shop->OnShow(type);
}

}  // namespace

void UIShoppingTab::Awake() {
    IPopup::Awake();
    // These two shops have no lock, so their listeners are added once here. The other three
    // buttons get theirs in OnShow, where the lock state is read afresh.
    loungeBtn->AddListener([this] { ShowLoungeShop(); });
    catBoxBtn->AddListener([this] { ShowBoxCatShop(); });
}

void UIShoppingTab::OnShow() {
    IPopup::OnShow();
    ShowHud(false);
    struct Entry {
        AreaType area;
        engine::ui::Button* btn;
        void (UIShoppingTab::*show)();
    };
    // The order must match locks and ims, which are indexed by the same i: garden 0, bedroom 1,
    // rooftop 2.
    const Entry entries[] = {{AreaType::Garden, gardenBtn, &UIShoppingTab::ShowGardenShop},
                             {AreaType::Bedroom, bedRoomBtn, &UIShoppingTab::ShowBedroomShop},
                             {AreaType::Rooftop, roofTopBtn, &UIShoppingTab::ShowRoofTopShop}};
    const auto& areas = GameManager::ins->Areas();
    for (size_t i = 0; i < std::size(entries); ++i) {
        const Entry& e = entries[i];
        const auto area = static_cast<size_t>(e.area);
        // An area beyond the end of the list counts as locked, and the size test has to come first
        // to keep the index in range.
        const bool unlocked = area < areas.size() && areas[area].state == AreaState::Unlock;
        locks[i]->SetActive(!unlocked);
        ims[i]->SetAlpha(unlocked ? 1 : kLockedAlpha);
        // Drops the listener of an earlier showing, so an unlocked button opens its shop once per
        // tap and a locked one does nothing.
        e.btn->OnClickEvent().RemoveAllListeners();
        if (unlocked) e.btn->AddListener([this, show = e.show] { (this->*show)(); });
    }
}

void UIShoppingTab::ShowLoungeShop() { OpenShop(ShopTabType::Lounge); }
void UIShoppingTab::ShowGardenShop() { OpenShop(ShopTabType::Garden); }
void UIShoppingTab::ShowBedroomShop() { OpenShop(ShopTabType::Bedroom); }
void UIShoppingTab::ShowRoofTopShop() { OpenShop(ShopTabType::Rooftop); }

void UIShoppingTab::ShowBoxCatShop() {
    UI::ins->PlayAudio(ClipType::Click);
    if (IPopup* boxes = UI::ins->popup->boxCatShop) boxes->OnShow();
}

void UIShoppingTab::OnClose() {
    // The menu takes the popup slot over, which fades this page out.
    if (auto* menu = UIPopup::As<UIMenu>(UI::ins->popup->menu)) {
        menu->ShowNotAnim();
    } else {
        IPopup::OnClose();
    }
    // Needed on both paths above, since OnShow switched the HUD off.
    ShowHud(true);
}

void UIShoppingTab::OnExitNotClosePopup() {
    IPopup::OnExitNotClosePopup();
    ShowHud(true);
}

}  // namespace catnook
