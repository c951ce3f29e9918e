#pragma once

#include <string>
#include <vector>

#include "game/areas/AreaVisualData.h"
#include "game/areas/DrawMaskItem.h"
#include "game/areas/Map.h"

namespace catnook::test {

// A rooftop of 5 slots (slot k has layer order 10 + k):
//   DayLeo (climbing plant) at 0       Ten (name board) at 1 or 2
//   Bida (pool table) at 3, filling {3, 4}
// Every type has two variants, "rooftop/<type>_<variant>"; board variant v
// writes inside "mask/<v>", a 100 x 50 pixel area at RooftopMaskPos(v).
inline constexpr int kRooftopSlots = 5;
inline constexpr int kPlant = static_cast<int>(RooftopItemType::DayLeo);
inline constexpr int kBoard = static_cast<int>(RooftopItemType::Ten);
inline constexpr int kTable = static_cast<int>(RooftopItemType::Bida);

inline std::string RooftopSprite(int type, int variant) {
    return "rooftop/" + std::to_string(type) + "_" + std::to_string(variant);
}
inline std::string RooftopMask(int variant) { return "mask/" + std::to_string(variant); }
inline engine::Vec2 RooftopMaskPos(int variant) { return {0.1f * variant, 0.5f + 0.2f * variant}; }

inline Map SmallRooftopMap() {
    Map map;
    map.mapName = "Rooftop";
    for (int k = 0; k < kRooftopSlots; ++k) map.mapPos.push_back({k, 10 + k, {static_cast<float>(k), 0.0f}, nullptr});
    return map;
}

inline RooftopData SmallRooftop() {
    RooftopData data;
    data.data.resize(kRooftopItemTypeCount);
    for (int t = 0; t < kRooftopItemTypeCount; ++t) {
        auto& entry = data.data[static_cast<size_t>(t)];
        entry.type = static_cast<RooftopItemType>(t);
        entry.icons = {RooftopSprite(t, 0), RooftopSprite(t, 1)};
    }
    const auto place = [&](int type, std::vector<int> posIds, std::vector<BearingPosition> bearings) {
        auto& entry = data.data[static_cast<size_t>(type)];
        entry.posIds = std::move(posIds);
        entry.bearings = std::move(bearings);
        for (int posId : entry.posIds) entry.posCanPuts.push_back({static_cast<float>(posId), 1.0f});
    };
    place(kPlant, {0}, {{{0}, {0}}});
    place(kBoard, {1, 2}, {{{1}, {1}}, {{2}, {2}}});
    place(kTable, {3}, {{{3, 4}, {3, 4}}});
    return data;
}

inline std::vector<DrawMaskItem> SmallRooftopMasks() {
    return {{RooftopMask(0), RooftopMaskPos(0)}, {RooftopMask(1), RooftopMaskPos(1)}};
}

}  // namespace catnook::test
