/*
 * Builds a small bedroom for tests, as a map of slots and the matching item data. The two are made
 * separately but share slot numbers, so the positions and bearings in the data are valid indices
 * into the map.
 */
#pragma once

#include <string>

#include "game/areas/AreaVisualData.h"
#include "game/areas/Map.h"

namespace catnook::test {

// A bedroom of 6 slots (slot k has layer order 10 + k):
//   Bed at 0, filling {0, 1}; it seats many cats
//   Curtain at 2 or 3 (front items)       Rug at 4, clearing {4, 0}
//   NightStand at 5, or at 1, clearing {1}
// Every type has two variants, "bedroom/<type>_<variant>".
inline constexpr int kBedroomSlots = 6;
inline constexpr int kBed = static_cast<int>(BedroomItemType::Bed);
inline constexpr int kCurtain = static_cast<int>(BedroomItemType::Curtain);
inline constexpr int kRug = static_cast<int>(BedroomItemType::Rug);
inline constexpr int kNightStand = static_cast<int>(BedroomItemType::NightStand);

inline std::string BedroomSprite(int type, int variant) {
    return "bedroom/" + std::to_string(type) + "_" + std::to_string(variant);
}

inline Map SmallBedroomMap() {
    Map map;
    map.mapName = "Bedroom";
    // Slot 3, for example, gets id 3, layer order 13 and x 3.
    for (int k = 0; k < kBedroomSlots; ++k) map.mapPos.push_back({k, 10 + k, {static_cast<float>(k), 0.0f}, nullptr});
    return map;
}

inline BedroomData SmallBedroom() {
    BedroomData data;
    data.data.resize(kBedroomItemTypeCount);
    // An entry's index must equal its type, because the code below looks entries up by type.
    for (int t = 0; t < kBedroomItemTypeCount; ++t) {
        auto& entry = data.data[static_cast<size_t>(t)];
        entry.type = static_cast<BedroomItemType>(t);
        entry.icons = {BedroomSprite(t, 0), BedroomSprite(t, 1)};
    }
    // Positions and bearings are parallel lists; each bearing names the cleared slots first and
    // the filled slots second.
    const auto place = [&](int type, std::vector<int> posIds, std::vector<BearingPosition> bearings) {
        auto& entry = data.data[static_cast<size_t>(type)];
        entry.posIds = std::move(posIds);
        entry.bearings = std::move(bearings);
        // Reads the entry's list, since the parameter was moved from above.
        for (int posId : entry.posIds) entry.posCanPuts.push_back({static_cast<float>(posId), 1.0f});
    };
    place(kBed, {0}, {{{0, 1}, {0, 1}}});
    place(kCurtain, {2, 3}, {{{2}, {2}}, {{3}, {3}}});
    place(kRug, {4}, {{{4, 0}, {4}}});
    place(kNightStand, {5, 1}, {{{5}, {5}}, {{1}, {1}}});

    CatPosition cats;
    cats.isCanMultiCat = true;
    cats.states = {{true, 2, {0, 0.3f}, 1}};
    // One entry for each of the two variants.
    data.data[kBed].positions = {cats, cats};
    return data;
}

}  // namespace catnook::test
