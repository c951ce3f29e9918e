#pragma once

#include "game/common/Enums.h"

namespace catnook {

// One owned variant of a piece of furniture of an area.
template <class ItemType>
struct PlayerItem {
    ItemType type{};
    int itemIndex = 0;
    ItemState state = ItemState::Unlock;

    bool operator==(const PlayerItem&) const = default;
};

using PlayerLoungeItem = PlayerItem<LoungeItemType>;
using PlayerGardenItem = PlayerItem<GardenItemType>;
using PlayerBedroomItem = PlayerItem<BedroomItemType>;
using PlayerRooftopItem = PlayerItem<RooftopItemType>;

}  // namespace catnook
