/*
 * Separates the choice of order, which works on any two callables, from the overload that supplies
 * the live controllers.
 */
#include "game/shop/GuestChance.h"

#include "engine/core/Random.h"
#include "game/pets/CatController.h"
#include "game/pets/VisitorController.h"

namespace catnook {

void CheckSpawnGuest(const std::function<bool()>& wildCat, const std::function<bool()>& visitor) {
    if (engine::Random::Instance().Value() < 0.5f) {
        if (!wildCat()) visitor();
    } else {
        if (!visitor()) wildCat();
    }
}

void CheckSpawnGuest(AreaType area, int itemType, int itemIndex) {
    // A missing controller makes its check answer false, so the other one still gets its turn.
    CheckSpawnGuest(
        [&] { return CatController::ins && CatController::ins->CheckSpawnWildCat(area, itemType, itemIndex); },
        [&] { return VisitorController::ins && VisitorController::ins->CheckSpawnVisitor(area, itemType, itemIndex); });
}

}  // namespace catnook
