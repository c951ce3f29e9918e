#pragma once

#include <chrono>
#include <vector>

#include "game/save/MapSlots.h"
#include "game/save/PlayerArea.h"
#include "game/save/PlayerAreaMap.h"
#include "game/save/PlayerFoodFloorData.h"
#include "game/save/PlayerItem.h"
#include "game/save/SetupBento.h"

namespace catnook {

struct PlayerState;

// What a new player starts with, item by item. A new house uses all of it;
// a load uses one piece in place of a saved item it cannot read. The save
// table says which piece goes to which field.
namespace NewPlayer {

inline constexpr int kStaircaseSlot = 20;
inline constexpr int kFoodFloorSlots = 11;

// What a new player's state depends on: the sizes of the maps and the moment.
struct Context {
    MapSlots slots;
    std::chrono::system_clock::time_point now;
};

// Every field the save table gives a new-player value. The chosen characters
// come later and are left as they are.
void Make(PlayerState& state, const Context& context);

std::vector<int> UnlockFloors();
std::vector<int> UnlockWalls();
std::vector<int> UnlockBowl();
std::vector<int> BentoOpens();
// Sunny today, then four days drawn at random.
std::vector<WeatherType> Weathers();
// `slots` empty slots; the staircase on slot 20.
PlayerMapData LoungeMap(int slots);
PlayerFoodFloorData FoodFloor();
template <class ItemType>
PlayerAreaMap<ItemType> EmptyMap(int slots) {
    return PlayerAreaMap<ItemType>{std::vector<MapItem<ItemType>>(static_cast<size_t>(slots))};
}
std::vector<PlayerArea> Areas();
std::vector<PlayerLoungeItem> LoungeItems();
std::vector<PlayerRooftopItem> RooftopItems();
// Empty, for the day of `date`.
SetupBento Bento(std::chrono::system_clock::time_point date);

}  // namespace NewPlayer
}  // namespace catnook
