/*
 * Runs one lookup or append on whichever of the four furniture lists an area selects. WithList
 * does the selecting and passes the list to a generic lambda, because each list holds records of
 * its own type.
 */
#include "game/core/OwnedItems.h"

#include <algorithm>
#include <stdexcept>

#include "game/core/GameManager.h"

namespace catnook {

namespace {

// Calls `use` with the area's furniture list.
template <class Game, class Use>
decltype(auto) WithList(Game& game, AreaType area, Use use) {
    switch (area) {
        case AreaType::Main: return use(game.LoungeItems());
        case AreaType::Garden: return use(game.GardenItems());
        case AreaType::Bedroom: return use(game.BedroomItems());
        case AreaType::Rooftop: return use(game.RooftopItems());
        default: throw std::out_of_range("area");
    }
}

}  // namespace

// An empty list gives false. Type and variant must match in the same record.
bool OwnedItems::Has(const GameManager& game, AreaType area, int itemType, int itemIndex) {
    return WithList(game, area, [&](const auto& items) {
        return std::any_of(items.begin(), items.end(), [&](const auto& item) {
            return static_cast<int>(item.type) == itemType && item.itemIndex == itemIndex;
        });
    });
}

void OwnedItems::Add(GameManager& game, AreaType area, int itemType, int itemIndex, ItemState state) {
    WithList(game, area, [&](auto& items) {
        using Type = decltype(items.front().type);
        // The front() sits inside decltype and is never run, so an empty list is fine. Nothing
        // looks for an existing equal record, so a repeat is appended.
        items.push_back({static_cast<Type>(itemType), itemIndex, state});
    });
}

}  // namespace catnook
