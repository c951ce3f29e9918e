/*
 * Places and clears item footprints in a run-time slot list and its saved twin, then asks the
 * checkers whether the two still hold together. Tests start from ten empty slots per list, and
 * those that need items put a table on slots 0 and 1 and a sofa on 4 and 5 through PutFootprint.
 * FootprintProblems is then given one list and the lounge data, while SavedMapProblems is given
 * both lists.
 */
#include "game/areas/SlotFootprint.h"

#include <gtest/gtest.h>

#include <functional>

#include "game/areas/FootprintCheck.h"
#include "game/areas/VisualItem.h"
#include "SmallLounge.h"
#include "support/LogLines.h"

namespace catnook {
namespace {

using test::kSmallLoungeSlots;

class SlotFootprint : public ::testing::Test {
protected:
    // Slot k of one list is the twin of slot k of the other, so both start at the same length.
    SlotFootprint() : itemInMaps(kSmallLoungeSlots), saved{std::vector<LoungeMapItem>(kSmallLoungeSlots)} {}

    // Two items as the placement operations leave them.
    void PlaceTableAndSofa() {
        // The numbers after the type are the variant and the anchor slot: the sofa is variant 1
        // anchored at 4, so its slots 4 and 5 both store putIndex 4.
        PutFootprint(itemInMaps, saved, {0, 1}, LoungeItemType::BanChinh, 0, 0, &table);
        PutFootprint(itemInMaps, saved, {4, 5}, LoungeItemType::Sofa, 1, 4, &sofa);
    }

    MainHomeData data = test::SmallLounge();
    std::vector<ItemInMap> itemInMaps;
    PlayerMapData saved;
    // Slots hold pointers to these, and only their addresses are compared.
    VisualItem table, sofa;
};

TEST_F(SlotFootprint, EverySlotOfAFootprintCarriesTheSameItemInBothLists) {
    PlaceTableAndSofa();
    for (int slot : {4, 5}) {
        const auto& s = itemInMaps[static_cast<size_t>(slot)];
        EXPECT_TRUE(s.isHasItem);
        EXPECT_EQ(s.type, test::kSofa);
        EXPECT_EQ(s.itemIndex, 1);
        EXPECT_EQ(s.putIndex, 4);
        EXPECT_EQ(s.item, &sofa);
        EXPECT_EQ(saved.items[static_cast<size_t>(slot)], (LoungeMapItem{true, LoungeItemType::Sofa, 1, 4}));
    }
    // Slot 3 is in the sofa's cleared set {3, 4, 5} but not in its footprint {4, 5}, so it stays
    // empty.
    EXPECT_FALSE(itemInMaps[3].isHasItem);
    EXPECT_TRUE(FootprintProblems(itemInMaps, data).empty());
    EXPECT_TRUE(FootprintProblems(saved.items, data).empty());
    EXPECT_TRUE(SavedMapProblems(itemInMaps, saved).empty());
}

TEST_F(SlotFootprint, ClearingEmptiesTheFootprintInBothLists) {
    PlaceTableAndSofa();
    ClearFootprint(itemInMaps, saved, {4, 5});
    EXPECT_FALSE(itemInMaps[4].isHasItem);
    EXPECT_FALSE(saved.items[5].isHasItem);
    EXPECT_TRUE(itemInMaps[0].isHasItem);
    EXPECT_TRUE(FootprintProblems(itemInMaps, data).empty());
    EXPECT_TRUE(SavedMapProblems(itemInMaps, saved).empty());
}

TEST_F(SlotFootprint, ASlotOutsideTheMapIsLoggedAndSkipped) {
    testing_support::LogLines log;
    // Slot 10 is one past the end; the valid slot 8 of the same call is still filled.
    PutFootprint(itemInMaps, saved, {8, kSmallLoungeSlots}, LoungeItemType::Sofa, 0, 8, &sofa);
    ClearFootprint(itemInMaps, saved, {-1});
    EXPECT_TRUE(itemInMaps[8].isHasItem);
    EXPECT_EQ(itemInMaps.size(), static_cast<size_t>(kSmallLoungeSlots));
    EXPECT_TRUE(log.HasError("Slot 10 is outside the map"));
    EXPECT_TRUE(log.HasError("Slot -1 is outside the map"));
}

TEST_F(SlotFootprint, RunTimeSlotsCopyTheirSavedTwinsBackAndForth) {
    const LoungeMapItem stored{true, LoungeItemType::Sofa, 1, 4};
    const ItemInMap slot = ItemInMap::FromSaved(stored);
    EXPECT_EQ(slot.type, test::kSofa);
    // The visual has no saved counterpart, so it comes back null.
    EXPECT_EQ(slot.item, nullptr);
    EXPECT_EQ(slot.ToSaved(), stored);
}

struct BrokenCase {
    const char* name;
    // Damages the run-time list only.
    std::function<void(std::vector<ItemInMap>&)> breakIt;
    const char* problem;
};

TEST_F(SlotFootprint, BrokenFootprintsAreNamed) {
    // The unknown variant is written to both table slots, so they still agree with each other and
    // only the number 3 is wrong.
    const BrokenCase cases[] = {
        {"a footprint slot lost", [](auto& s) { s[5].isHasItem = false; }, "slot 4: footprint slot 5 holds another item"},
        {"another variant", [](auto& s) { s[5].itemIndex = 0; }, "footprint slot 5 holds another item"},
        {"another anchor", [](auto& s) { s[1].putIndex = 4; }, "slot 1: anchor 4 is not a position of type 0"},
        {"outside its footprint", [](auto& s) { s[3] = s[4]; }, "slot 3: not in the footprint of its anchor 4"},
        {"unknown type", [](auto& s) { s[7] = {true, 99, 0, 7, nullptr}; }, "slot 7: unknown item type 99"},
        {"unknown variant", [](auto& s) { s[0].itemIndex = s[1].itemIndex = 3; }, "type 0 has no variant 3"},
        {"two visuals", [](auto& s) { s[5].item = nullptr; }, "slot 4: footprint slot 5 has another visual"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without fresh lists the damage of the previous case would leak into this one.
        itemInMaps.assign(kSmallLoungeSlots, {});
        saved.items.assign(kSmallLoungeSlots, {});
        PlaceTableAndSofa();
        c.breakIt(itemInMaps);
        const auto problems = FootprintProblems(itemInMaps, data);
        bool found = false;
        for (const auto& p : problems) found = found || p.find(c.problem) != std::string::npos;
        EXPECT_TRUE(found) << "problems: " << ::testing::PrintToString(problems);
    }
}

TEST_F(SlotFootprint, SavedTwinsThatDisagreeAreNamed) {
    PlaceTableAndSofa();
    saved.items[5].itemIndex = 0;
    EXPECT_EQ(SavedMapProblems(itemInMaps, saved), std::vector<std::string>{"slot 5 differs from its saved twin"});
    // Slot 5 still differs, yet lists of 10 and 9 slots give a single problem.
    saved.items.pop_back();
    EXPECT_EQ(SavedMapProblems(itemInMaps, saved).size(), 1u);
}

}  // namespace
}  // namespace catnook
