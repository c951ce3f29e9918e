#pragma once

#include "game/areas/AreaVisualData.h"

namespace catnook::test {

// Lounge item types for slot tests on a map of 10 slots:
//   BanChinh (0): one variant at slot 0, footprint {0, 1}; no seats.
//   Sofa (2): two variants at slots 4 (footprint {4, 5}, clears {3, 4, 5})
//     and 8 (footprint {8}); variant 0 seats one cat at a time on two seats
//     and a bear or a bee, variant 1 seats many cats on one seat.
inline constexpr int kSmallLoungeSlots = 10;
inline constexpr int kTable = static_cast<int>(LoungeItemType::BanChinh);
inline constexpr int kSofa = static_cast<int>(LoungeItemType::Sofa);

inline MainHomeData SmallLounge() {
    MainHomeData data;
    data.data.resize(kLoungeItemTypeCount);
    for (int t = 0; t < kLoungeItemTypeCount; ++t) data.data[static_cast<size_t>(t)].type = static_cast<LoungeItemType>(t);

    auto& table = data.data[kTable];
    table.icons = {"lounge/table_0"};
    table.posIds = {0};
    table.bearings = {{{0, 1}, {0, 1}}};
    table.posCanPuts = {{0, 0}};

    auto& sofa = data.data[kSofa];
    sofa.icons = {"lounge/sofa_0", "lounge/sofa_1"};
    sofa.posIds = {4, 8};
    sofa.bearings = {{{3, 4, 5}, {4, 5}}, {{8}, {8}}};
    sofa.posCanPuts = {{1, 0}, {3, 0}};
    CatPosition single;
    single.isCanMultiCat = false;
    single.states = {{true, 0, {0.1f, 0}, 1}, {true, 1, {0.2f, 0}, 2}};
    CatPosition many;
    many.isCanMultiCat = true;
    many.states = {{true, 2, {0, 0.3f}, 3}};
    sofa.positions = {single, many};
    VisitorPosition guests;
    guests.states = {{true, VisitorType::Bear, 0, {0, 0}, 0}, {true, VisitorType::Bee, 4, {0, 1}, 1}};
    sofa.visitorPositions = {guests, VisitorPosition{}};
    return data;
}

}  // namespace catnook::test
