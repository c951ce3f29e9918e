/*
 * Supplies the steps that surround placing a bought item: payment, travel, the edit bar and the
 * way back to a shop window. They go through the UI and GameManager singletons, which must exist.
 */
#include "game/shop/ShopPurchase.h"

#include "engine/core/Log.h"
#include "game/core/GameManager.h"
#include "game/shop/UIShoppingPopup.h"
#include "game/shop/catbox/UIBoxCatShop.h"
#include "game/ui/UI.h"
#include "game/ui/UIEditMode.h"
#include "game/ui/UIPopup.h"

namespace catnook {

bool ShopPurchase::CanPay(PaymentGuard& payment, int cost) {
    UI::ins->PlayAudio(ClipType::Click);
    return payment.Take(cost);
}

void ShopPurchase::TravelTo(AreaType area, std::function<void()> next) {
    // Here `next` finishes before the call returns; with a flash it may run later, so its captures
    // must not refer to the caller's locals.
    if (GameManager::ins->areaType == area) {
        next();
        return;
    }
    UI::ins->PlayFlash(area, std::move(next));
}

UIEditMode* ShopPurchase::EditBar() {
    if (!UIEditMode::ins) engine::Log::Error("shop: no edit bar to place the item with");
    return UIEditMode::ins;
}

void ShopPurchase::ReturnToShop(std::function<void()> action) {
    if (auto* shop = UIPopup::As<UIShoppingPopup>(UI::ins->popup->shoppingPopup)) {
        shop->SuddenShow(std::move(action));
    } else if (action) {
        // Without a shop window the action still runs, at once.
        action();
    }
}

void ShopPurchase::ReturnToBoxCatShop() {
    if (auto* shop = UIPopup::As<UIBoxCatShop>(UI::ins->popup->boxCatShop)) shop->SuddenShow();
}

}  // namespace catnook
