#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "game/areas/ItemInMap.h"
#include "game/save/PlayerAreaMap.h"

namespace catnook {

// What breaks the slot invariants of an area, one line per fault; empty when
// none. Works on the run-time slots and on a saved map alike: every occupied
// slot names a known type and variant, an anchor that is one of the type's
// positions, lies in that position's footprint, and every slot of that
// footprint holds the same (type, itemIndex, putIndex). On run-time slots the
// footprint also shares one visual.
template <class Record, class Data>
std::vector<std::string> FootprintProblems(const std::vector<Record>& slots, const Data& visualData) {
    std::vector<std::string> problems;
    const int count = static_cast<int>(slots.size());
    const auto slotName = [](int s) { return "slot " + std::to_string(s); };
    for (int s = 0; s < count; ++s) {
        const Record& r = slots[static_cast<size_t>(s)];
        if (!r.isHasItem) continue;
        const int type = static_cast<int>(r.type);
        if (type < 0 || type >= static_cast<int>(visualData.data.size())) {
            problems.push_back(slotName(s) + ": unknown item type " + std::to_string(type));
            continue;
        }
        const auto& config = visualData.data[static_cast<size_t>(type)];
        if (r.itemIndex < 0 || r.itemIndex >= config.VariantCount())
            problems.push_back(slotName(s) + ": type " + std::to_string(type) + " has no variant " +
                               std::to_string(r.itemIndex));
        const auto p = config.PositionIndex(r.putIndex);
        if (!p || *p >= static_cast<int>(config.bearings.size())) {
            problems.push_back(slotName(s) + ": anchor " + std::to_string(r.putIndex) +
                               " is not a position of type " + std::to_string(type));
            continue;
        }
        const auto& footprint = config.bearings[static_cast<size_t>(*p)].posConfigOnPuts;
        if (std::find(footprint.begin(), footprint.end(), s) == footprint.end())
            problems.push_back(slotName(s) + ": not in the footprint of its anchor " + std::to_string(r.putIndex));
        for (int c : footprint) {
            if (c == s) continue;
            if (c < 0 || c >= count) {
                problems.push_back(slotName(s) + ": footprint slot " + std::to_string(c) + " is outside the map");
                continue;
            }
            const Record& other = slots[static_cast<size_t>(c)];
            const bool same = other.isHasItem && other.type == r.type && other.itemIndex == r.itemIndex &&
                              other.putIndex == r.putIndex;
            if (!same)
                problems.push_back(slotName(s) + ": footprint slot " + std::to_string(c) + " holds another item");
            else if constexpr (requires { r.item; })
                if (other.item != r.item)
                    problems.push_back(slotName(s) + ": footprint slot " + std::to_string(c) +
                                       " has another visual");
        }
    }
    return problems;
}

// Where the run-time slots and the saved map disagree: the length, or an
// occupied slot whose item differs. Empty when they match.
template <class ItemType>
std::vector<std::string> SavedMapProblems(const std::vector<AreaItemInMap<ItemType>>& itemInMaps,
                                          const PlayerAreaMap<ItemType>& saved) {
    if (itemInMaps.size() != saved.items.size())
        return {"the run-time map has " + std::to_string(itemInMaps.size()) + " slots, the saved map " +
                std::to_string(saved.items.size())};
    std::vector<std::string> problems;
    for (size_t s = 0; s < saved.items.size(); ++s) {
        const auto& runTime = itemInMaps[s];
        const auto& stored = saved.items[s];
        if (runTime.isHasItem != stored.isHasItem || (stored.isHasItem && runTime.ToSaved() != stored))
            problems.push_back("slot " + std::to_string(s) + " differs from its saved twin");
    }
    return problems;
}

}  // namespace catnook
