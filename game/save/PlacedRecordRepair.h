#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "game/save/PlayerAreaMap.h"
#include "game/save/PlayerItem.h"

namespace catnook {

// A record that says a piece is placed while no slot of its area's map holds
// it is a piece the player cannot see, move or store: it goes back to
// storage (Unlock), and the repair is logged. Returns how many records moved.
template <class ItemType>
int ReturnUnplacedToStorage(std::string_view areaName, const PlayerAreaMap<ItemType>& map,
                            std::vector<PlayerItem<ItemType>>& owned) {
    int moved = 0;
    for (auto& record : owned) {
        if (record.state != ItemState::Equipped) continue;
        const bool onMap = std::any_of(map.items.begin(), map.items.end(), [&](const MapItem<ItemType>& slot) {
            return slot.isHasItem && slot.type == record.type && slot.itemIndex == record.itemIndex;
        });
        if (onMap) continue;
        record.state = ItemState::Unlock;
        ++moved;
    }
    if (moved > 0)
        engine::Log::Info(std::string(areaName) + " map: " + std::to_string(moved) +
                          " placed items stand in no slot, back to storage");
    return moved;
}

}  // namespace catnook
