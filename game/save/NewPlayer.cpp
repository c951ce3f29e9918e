/*
 * Supplies the starting values of a new player, each piece built by a function of its own. Make
 * runs through the save table and lets each item set its field, so what a new house gets is
 * decided there and not here. The pieces do not depend on one another's results, which is why a
 * load can use a single one.
 */
#include "game/save/NewPlayer.h"

#include <ctime>

#include "engine/core/Random.h"
#include "game/save/PlayerState.h"
#include "game/save/SaveTable.h"

namespace catnook::NewPlayer {

void Make(PlayerState& state, const Context& context) {
    // An item without a setter leaves its field untouched.
    for (const SaveItem& item : SaveTable())
        if (item.setNewPlayer) item.setNewPlayer(state, context);
}

// Pattern 0 is also what MendSavedState falls back to.
std::vector<int> UnlockFloors() { return {0}; }
std::vector<int> UnlockWalls() { return {0}; }
std::vector<int> UnlockBowl() { return {0, 1, 2, 3, 4}; }
std::vector<int> BentoOpens() { return {0}; }

std::vector<WeatherType> Weathers() {
    std::vector<WeatherType> weathers{WeatherType::Sunny};
    auto& random = engine::Random::Instance();
    // Five entries in all, and the same weather may be drawn more than once.
    for (int i = 0; i < 4; ++i) weathers.push_back(static_cast<WeatherType>(random.Range(0, kWeatherTypeCount)));
    return weathers;
}

PlayerMapData LoungeMap(int slots) {
    PlayerMapData map = EmptyMap<LoungeItemType>(slots);
    // at() throws when the map has fewer than 21 slots. The staircase is its own anchor, so
    // putIndex is 20 as well.
    map.items.at(kStaircaseSlot) = LoungeMapItem{true, LoungeItemType::CauThang, 0, kStaircaseSlot};
    return map;
}

PlayerFoodFloorData FoodFloor() {
    PlayerFoodFloorData floor;
    for (int slot = 0; slot < kFoodFloorSlots; ++slot) {
        FoodInMapItem item;
        // The slot's own position, as MendSavedState expects it.
        item.putIndex = slot;
        floor.items.push_back(item);
    }
    return floor;
}

std::vector<PlayerArea> Areas() {
    return {
        {AreaType::Main, AreaState::Unlock},   {AreaType::FoodFloor, AreaState::Unlock},
        {AreaType::Garden, AreaState::Lock},   {AreaType::Rooftop, AreaState::Lock},
        {AreaType::Bedroom, AreaState::Lock},
    };
}

// The same piece that LoungeMap puts on the map, hence Equipped; the two must change together.
std::vector<PlayerLoungeItem> LoungeItems() { return {{LoungeItemType::CauThang, 0, ItemState::Equipped}}; }

std::vector<PlayerRooftopItem> RooftopItems() { return {{RooftopItemType::Ten, 0, ItemState::Unlock}}; }

SetupBento Bento(std::chrono::system_clock::time_point date) {
    const std::time_t t = std::chrono::system_clock::to_time_t(date);
    std::tm local{};
    // The day is that of the device's time zone.
    localtime_r(&t, &local);
    SetupBento bento;
    // tm counts years from 1900 and months from 0: 125 and 0 become 2025 and 1.
    bento.year = local.tm_year + 1900;
    bento.month = local.tm_mon + 1;
    bento.day = local.tm_mday;
    return bento;
}

}  // namespace catnook::NewPlayer
