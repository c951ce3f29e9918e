#pragma once

#include <functional>

#include "game/common/Enums.h"
#include "game/ui/PaymentGuard.h"

namespace catnook {

class UIEditMode;

// The steps every purchase of the shop shares.
class ShopPurchase {
public:
    // The click of the buy button; true once per purchase when the player
    // has `cost` hearts (the offer's guard). Without them nothing is charged
    // and the player is told how many are missing.
    static bool CanPay(PaymentGuard& payment, int cost);
    // Runs `next` in the area: at once when it is the current one, else at
    // full white of the flash that takes the player there.
    static void TravelTo(AreaType area, std::function<void()> next);
    // The scene's edit bar; null (logged) when it has none.
    static UIEditMode* EditBar();
    // The shop window comes back over the house; `action` runs at full white.
    static void ReturnToShop(std::function<void()> action = {});
    // After a bowl: back to the cat-box shop, which lists the bowls.
    static void ReturnToBoxCatShop();
};

}  // namespace catnook
