#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "game/save/PlayerAreaMap.h"
#include "game/save/PlayerItem.h"

namespace catnook {

// Fits a saved map to the slot count of its area's scene map, which changes
// when the content does: missing slots are added empty; slots past the end
// are cut, and every item that had a slot there is taken off the map whole
// and goes back to storage (its owned record becomes Unlock). The change is
// logged. Returns whether the map changed.
template <class ItemType>
bool FitSavedMap(std::string_view areaName, PlayerAreaMap<ItemType>& map, std::vector<PlayerItem<ItemType>>& owned,
                 int slotCount) {
    const int saved = static_cast<int>(map.items.size());
    const int count = std::max(slotCount, 0);
    if (saved == count) return false;
    const std::string head = std::string(areaName) + " map: the save has " + std::to_string(saved) +
                             " slots, the area has " + std::to_string(count);
    if (saved < count) {
        map.items.resize(static_cast<size_t>(count));
        engine::Log::Info(head + ": added " + std::to_string(count - saved) + " empty slots");
        return true;
    }

    std::vector<MapItem<ItemType>> cut;
    for (size_t s = static_cast<size_t>(count); s < map.items.size(); ++s) {
        const auto& slot = map.items[s];
        if (!slot.isHasItem) continue;
        const bool known = std::any_of(cut.begin(), cut.end(), [&](const MapItem<ItemType>& c) { return c == slot; });
        if (!known) cut.push_back(slot);
    }
    map.items.resize(static_cast<size_t>(count));
    for (const auto& item : cut) {
        for (auto& slot : map.items)
            if (slot == item) slot.isHasItem = false;
        for (auto& record : owned)
            if (record.type == item.type && record.itemIndex == item.itemIndex) record.state = ItemState::Unlock;
    }
    engine::Log::Info(head + ": cut " + std::to_string(saved - count) + " slots, " + std::to_string(cut.size()) +
                      " items back to storage");
    return true;
}

}  // namespace catnook
