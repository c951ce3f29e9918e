#pragma once

#include <vector>

#include "game/save/MapItem.h"

namespace catnook {

// The saved slots of one furnished area; index = slot id.
template <class ItemType>
struct PlayerAreaMap {
    std::vector<MapItem<ItemType>> items;

    bool operator==(const PlayerAreaMap&) const = default;
};

using PlayerMapData = PlayerAreaMap<LoungeItemType>;
using PlayerGardenData = PlayerAreaMap<GardenItemType>;
using PlayerBedroomData = PlayerAreaMap<BedroomItemType>;
using PlayerRooftopData = PlayerAreaMap<RooftopItemType>;

}  // namespace catnook
