#pragma once

#include <string>

#include "game/areas/AreaVisualData.h"
#include "game/areas/Map.h"

namespace catnook::test {

// A lounge of 13 slots with the lounge's own rules in small:
//   slot 0 Cua (door) and 11 ThamCua (door mat): front items
//   1 TreoTuong, also allowed on 2      3 KeDeSach      4 KeDeTiviTrenCao
//   5 TiVi      6 LoSuoi, footprint {6, 7}
//   8 Sofa, footprint {8, 9}; or 10, footprint {10, 9}, clearing {9, 10, 8}
//   12 DongHo (clock), clearing {12, 1, 3, 4, 6}; or the special position 2,
//      which clears only {2}: from position 2 the clock walks the cleared
//      set of its position 12.
// Slot k has layer order 2k. Every type has one or two variants whose
// sprite is "tiny/<type>_<variant>".
inline constexpr int kTinySlots = 13;

inline constexpr int T(LoungeItemType type) { return static_cast<int>(type); }

inline Map TinyLoungeMap() {
    Map map;
    map.mapName = "Lounge";
    for (int k = 0; k < kTinySlots; ++k) map.mapPos.push_back({k, 2 * k, {static_cast<float>(k) - 6.0f, 0.0f}, nullptr});
    return map;
}

inline std::string TinySprite(int type, int variant) {
    return "tiny/" + std::to_string(type) + "_" + std::to_string(variant);
}

inline MainHomeData TinyLounge() {
    MainHomeData data;
    data.data.resize(kLoungeItemTypeCount);
    for (int t = 0; t < kLoungeItemTypeCount; ++t) {
        auto& entry = data.data[static_cast<size_t>(t)];
        entry.type = static_cast<LoungeItemType>(t);
        entry.icons = {TinySprite(t, 0), TinySprite(t, 1)};
    }
    const auto place = [&](LoungeItemType type, std::vector<int> posIds, std::vector<BearingPosition> bearings) {
        auto& entry = data.data[static_cast<size_t>(type)];
        entry.posIds = std::move(posIds);
        entry.bearings = std::move(bearings);
        for (size_t p = 0; p < entry.posIds.size(); ++p)
            entry.posCanPuts.push_back({static_cast<float>(entry.posIds[p]), 1.0f});
    };
    place(LoungeItemType::Cua, {0}, {{{0}, {0}}});
    place(LoungeItemType::ThamCua, {11}, {{{11}, {11}}});
    place(LoungeItemType::TreoTuong, {1, 2}, {{{1}, {1}}, {{2}, {2}}});
    place(LoungeItemType::KeDeSach, {3}, {{{3}, {3}}});
    place(LoungeItemType::KeDeTiviTrenCao, {4}, {{{4}, {4}}});
    place(LoungeItemType::TiVi, {5}, {{{5}, {5}}});
    place(LoungeItemType::LoSuoi, {6}, {{{6, 7}, {6, 7}}});
    place(LoungeItemType::Sofa, {8, 10}, {{{8, 9}, {8, 9}}, {{9, 10, 8}, {10, 9}}});
    place(LoungeItemType::DongHo, {12, 2}, {{{12, 1, 3, 4, 6}, {12}}, {{2}, {2}}});

    // The sofa seats cats (one at a time on variant 0, many on variant 1),
    // a bear, and two people on variant 0 but only one on variant 1.
    auto& sofa = data.data[T(LoungeItemType::Sofa)];
    CatPosition single;
    single.states = {{true, 0, {0.1f, 0}, 1}, {true, 1, {0.2f, 0}, 2}};
    CatPosition many;
    many.isCanMultiCat = true;
    many.states = {{true, 2, {0, 0.3f}, 3}};
    sofa.positions = {single, many};
    VisitorPosition guests;
    guests.states = {{true, VisitorType::Bear, 5, {0, 0.4f}, 1}};
    sofa.visitorPositions = {guests, VisitorPosition{}};
    HumanGroup pair;
    pair.mainIndex = 1;
    pair.pos = {Human{3, {}, {}}, Human{4, {}, {}}};
    HumanGroup alone;
    alone.pos = {Human{2, {}, {}}};
    sofa.humans = {pair, alone};
    return data;
}

}  // namespace catnook::test
