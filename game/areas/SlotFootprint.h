#pragma once

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "game/areas/ItemInMap.h"
#include "game/save/PlayerAreaMap.h"

namespace catnook {

// Footprints are written and cleared in the run-time slots and the saved map
// together, so the two lists keep the same length and the same meaning slot
// by slot. A slot id outside either list is logged and skipped.

namespace slot_footprint_detail {
template <class ItemType>
bool InBoth(const std::vector<AreaItemInMap<ItemType>>& itemInMaps, const PlayerAreaMap<ItemType>& saved, int slot) {
    if (slot >= 0 && slot < static_cast<int>(itemInMaps.size()) && slot < static_cast<int>(saved.items.size()))
        return true;
    engine::Log::Error("Slot " + std::to_string(slot) + " is outside the map (" + std::to_string(itemInMaps.size()) +
                       " run-time slots, " + std::to_string(saved.items.size()) + " saved): skipped");
    return false;
}
}  // namespace slot_footprint_detail

// Every slot of `footprint` takes the item (type, itemIndex, anchor putIndex)
// and its visual.
template <class ItemType>
void PutFootprint(std::vector<AreaItemInMap<ItemType>>& itemInMaps, PlayerAreaMap<ItemType>& saved,
                  const std::vector<int>& footprint, ItemType type, int itemIndex, int putIndex, VisualItem* item) {
    for (int slot : footprint) {
        if (!slot_footprint_detail::InBoth(itemInMaps, saved, slot)) continue;
        itemInMaps[static_cast<size_t>(slot)] = {true, static_cast<int>(type), itemIndex, putIndex, item};
        saved.items[static_cast<size_t>(slot)] = {true, type, itemIndex, putIndex};
    }
}

// Every slot of `footprint` becomes empty. The records keep their other
// fields, which mean nothing on an empty slot.
template <class ItemType>
void ClearFootprint(std::vector<AreaItemInMap<ItemType>>& itemInMaps, PlayerAreaMap<ItemType>& saved,
                    const std::vector<int>& footprint) {
    for (int slot : footprint) {
        if (!slot_footprint_detail::InBoth(itemInMaps, saved, slot)) continue;
        itemInMaps[static_cast<size_t>(slot)].isHasItem = false;
        saved.items[static_cast<size_t>(slot)].isHasItem = false;
    }
}

}  // namespace catnook
