#pragma once

#include "game/common/Enums.h"

namespace catnook {

// One saved slot of an area map. An empty slot has isHasItem false and its
// other fields mean nothing.
template <class ItemType>
struct MapItem {
    bool isHasItem = false;
    ItemType type{};
    int itemIndex = 0;
    // Slot id of the anchor of the piece that fills this slot.
    int putIndex = 0;

    bool operator==(const MapItem&) const = default;
};

using LoungeMapItem = MapItem<LoungeItemType>;
using GardenMapItem = MapItem<GardenItemType>;
using BedroomMapItem = MapItem<BedroomItemType>;
using RooftopMapItem = MapItem<RooftopItemType>;

}  // namespace catnook
