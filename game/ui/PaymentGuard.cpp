/*
 * Grants one payment per opened offer: Take refuses when it is already taken, when there is no
 * player or when hearts are short, and only the last case leads to TellShort.
 */
#include "game/ui/PaymentGuard.h"

#include <string>

#include "engine/core/Log.h"
#include "game/core/GameManager.h"
#include "game/ui/UI.h"
#include "game/ui/UIGeneral.h"
#include "game/ui/UIHeartsShort.h"

namespace catnook {

bool PaymentGuard::Take(int cost) {
    if (taken_) {
        engine::Log::Info("payment: already taken for this purchase");
        return false;
    }
    const GameManager* game = GameManager::ins;
    if (!game) {
        engine::Log::Error("payment: no player to pay");
        return false;
    }
    if (game->PlayerHeart() < cost) {
        TellShort(cost);
        return false;
    }
    taken_ = true;
    return true;
}

void PaymentGuard::TellShort(int cost) {
    // With 30 hearts and a cost of 50, 20 are missing; without a player, the whole cost.
    const int missing = cost - (GameManager::ins ? GameManager::ins->PlayerHeart() : 0);
    if (!UI::ins) return;
    if (UI::ins->general) UI::ins->general->ShakeLove();
    if (UI::ins->heartsShort) UI::ins->heartsShort->OnShow(missing);
}

}  // namespace catnook
