/*
 * Sells the locked areas for hearts. One switch pairs each price with its picture, so all three
 * public functions accept the same areas and throw for the rest. BuyArea finishes its checks
 * before it changes anything.
 */
#include "game/areas/AreaUnlock.h"

#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "game/core/GameManager.h"

namespace catnook::AreaUnlock {

namespace {
struct Offer {
    int price;
    int picture;
};

Offer OfferFor(AreaType type) {
    switch (type) {
        case AreaType::Garden: return {3000, 0};
        case AreaType::Rooftop: return {4000, 1};
        case AreaType::Bedroom: return {3500, 2};
        default: throw std::out_of_range("type");
    }
}
}  // namespace

int Price(AreaType type) { return OfferFor(type).price; }

int PictureIndex(AreaType type) { return OfferFor(type).picture; }

bool BuyArea(GameManager& game, AreaType type) {
    const int price = Price(type);
    if (game.PlayerHeart() < price) return false;
    auto& areas = game.Areas();
    const auto slot = static_cast<size_t>(type);
    // Checked before the hearts are taken: with a saved list of 2 entries, slot 2 would otherwise
    // be paid for and then written past the end.
    if (slot >= areas.size()) {
        engine::Log::Error("BuyArea: the saved areas have no entry " + std::to_string(slot) + ": nothing bought");
        return false;
    }
    game.PlayerHeart(game.PlayerHeart() - price);
    areas[slot].state = AreaState::Unlock;
    return true;
}

}  // namespace catnook::AreaUnlock
