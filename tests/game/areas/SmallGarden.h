#pragma once

#include <string>

#include "game/areas/AreaVisualData.h"
#include "game/areas/Map.h"

namespace catnook::test {

// A garden of 6 slots (slot k has layer order 10 + k):
//   BapBenh (seesaw) at 0        Big at 1, or at 2 filling {2, 3}
//   GheDoi (bench) at 4, filling {4, 5}
// Every type has five variants, "garden/<type>_<variant>" and a snow
// picture "..._winter". Every Big variant seats one cat, a penguin and two
// people; the bench seats two people.
inline constexpr int kGardenSlots = 6;
inline constexpr int kSeesaw = static_cast<int>(GardenItemType::BapBenh);
inline constexpr int kBig = static_cast<int>(GardenItemType::Big);
inline constexpr int kBench = static_cast<int>(GardenItemType::GheDoi);

inline std::string GardenSprite(int type, int variant, bool winter = false) {
    return "garden/" + std::to_string(type) + "_" + std::to_string(variant) + (winter ? "_winter" : "");
}

inline Map SmallGardenMap() {
    Map map;
    map.mapName = "Garden";
    for (int k = 0; k < kGardenSlots; ++k) map.mapPos.push_back({k, 10 + k, {static_cast<float>(k), 0.0f}, nullptr});
    return map;
}

inline GardenData SmallGarden() {
    GardenData data;
    data.data.resize(kGardenItemTypeCount);
    for (int t = 0; t < kGardenItemTypeCount; ++t) {
        auto& entry = data.data[static_cast<size_t>(t)];
        entry.type = static_cast<GardenItemType>(t);
        for (int v = 0; v < 5; ++v) {
            entry.icons.push_back(GardenSprite(t, v));
            entry.winterIcons.push_back(GardenSprite(t, v, true));
        }
    }
    const auto place = [&](int type, std::vector<int> posIds, std::vector<BearingPosition> bearings) {
        auto& entry = data.data[static_cast<size_t>(type)];
        entry.posIds = std::move(posIds);
        entry.bearings = std::move(bearings);
        for (int posId : entry.posIds) entry.posCanPuts.push_back({static_cast<float>(posId), 1.0f});
    };
    place(kSeesaw, {0}, {{{0}, {0}}});
    place(kBig, {1, 2}, {{{1}, {1}}, {{2, 3}, {2, 3}}});
    place(kBench, {4}, {{{4, 5}, {4, 5}}});

    HumanGroup pair;
    pair.pos = {Human{1, {}, {}}, Human{2, {}, {}}};
    CatPosition cat;
    cat.states = {{true, 4, {0.5f, 0}, 1}};
    VisitorPosition penguin;
    penguin.states = {{true, VisitorType::Penguin, 0, {-0.5f, 0}, 1}};
    auto& big = data.data[kBig];
    big.humans.assign(5, pair);
    big.positions.assign(5, cat);
    big.visitorPositions.assign(5, penguin);
    data.data[kBench].humans.assign(5, pair);
    return data;
}

}  // namespace catnook::test
