#pragma once

#include <vector>

#include "game/common/Enums.h"
#include "game/save/MapItem.h"

namespace catnook {

class VisualItem;

// One run-time slot of an area's map; index = slot id. Every slot of a placed
// item's footprint holds the same type, itemIndex and putIndex and shares the
// item's visual. The saved twin is MapItem, without the visual.
template <class ItemType>
struct AreaItemInMap {
    bool isHasItem = false;
    int type = 0;       // the area's item type
    int itemIndex = 0;  // the variant
    int putIndex = 0;   // slot id of the item's anchor
    VisualItem* item = nullptr;

    // A copy of the saved slot, not yet drawn.
    static AreaItemInMap FromSaved(const MapItem<ItemType>& saved) {
        return {saved.isHasItem, static_cast<int>(saved.type), saved.itemIndex, saved.putIndex, nullptr};
    }
    MapItem<ItemType> ToSaved() const {
        return {isHasItem, static_cast<ItemType>(type), itemIndex, putIndex};
    }
    // Same occupant as another slot: same type, variant and anchor.
    bool SameItemAs(const AreaItemInMap& other) const {
        return isHasItem && other.isHasItem && type == other.type && itemIndex == other.itemIndex &&
               putIndex == other.putIndex;
    }
};

using ItemInMap = AreaItemInMap<LoungeItemType>;
using GardenItemInMap = AreaItemInMap<GardenItemType>;
using BedroomItemInMap = AreaItemInMap<BedroomItemType>;
using RooftopItemInMap = AreaItemInMap<RooftopItemType>;

}  // namespace catnook
