/*
 * Checks how a saved map is fitted to the number of slots its area has now. FitSavedMap changes
 * the map and the owned items together and returns whether it changed anything: short maps grow by
 * empty slots, long ones are cut, and items hit by the cut go back to storage. The last test takes
 * the same path through a real save and load.
 */
#include "game/save/SavedMapFit.h"

#include <gtest/gtest.h>

#include "support/LogLines.h"
#include "support/TestSave.h"

namespace catnook {
namespace {

using Slot = GardenMapItem;
const Slot kEmpty{};
// An item wider than one slot repeats the same entry in each slot it covers, with putIndex naming
// the first. That shared number ties the parts together when a cut goes through the item.
const Slot kTentAt1{true, GardenItemType::Leu, 0, 1};
const Slot kBenchAt3{true, GardenItemType::GheDoi, 2, 3};

TEST(SavedMapFit, AMapOfTheRightLengthIsLeftAlone) {
    testing_support::LogLines log;
    PlayerGardenData map{{kEmpty, kTentAt1, kTentAt1}};
    std::vector<PlayerGardenItem> owned{{GardenItemType::Leu, 0, ItemState::Equipped}};
    EXPECT_FALSE(FitSavedMap("Garden", map, owned, 3));
    EXPECT_EQ(map.items, (std::vector<Slot>{kEmpty, kTentAt1, kTentAt1}));
    EXPECT_TRUE(log.infos.empty());
}

TEST(SavedMapFit, AShortMapGetsEmptySlots) {
    testing_support::LogLines log;
    PlayerGardenData map{{kEmpty, kTentAt1}};
    std::vector<PlayerGardenItem> owned;
    EXPECT_TRUE(FitSavedMap("Garden", map, owned, 4));
    EXPECT_EQ(map.items, (std::vector<Slot>{kEmpty, kTentAt1, kEmpty, kEmpty}));
    EXPECT_TRUE(log.HasInfo("Garden map: the save has 2 slots, the area has 4: added 2 empty slots"));
}

TEST(SavedMapFit, ItemsReachingPastTheEndGoBackToStorageWhole) {
    testing_support::LogLines log;
    // The tent fills 1 and 2, the bench 3 and 4; the map now ends after slot 2.
    PlayerGardenData map{{kEmpty, kTentAt1, kTentAt1, kBenchAt3, kBenchAt3}};
    std::vector<PlayerGardenItem> owned{{GardenItemType::Leu, 0, ItemState::Equipped},
                                        {GardenItemType::GheDoi, 2, ItemState::Equipped}};
    EXPECT_TRUE(FitSavedMap("Garden", map, owned, 3));
    EXPECT_EQ(map.items, (std::vector<Slot>{kEmpty, kTentAt1, kTentAt1}));
    EXPECT_EQ(owned[0].state, ItemState::Equipped);
    // Unlock means owned but not placed. Without this change the bench would count as placed while
    // no slot holds it.
    EXPECT_EQ(owned[1].state, ItemState::Unlock);

    // Cut through the tent: its slot 1 empties too.
    EXPECT_TRUE(FitSavedMap("Garden", map, owned, 2));
    ASSERT_EQ(map.items.size(), 2u);
    EXPECT_FALSE(map.items[1].isHasItem);
    // The tent loses only slot 2 to the cut, but half a tent cannot stay, so the whole item
    // returns to storage.
    EXPECT_EQ(owned[0].state, ItemState::Unlock);
    EXPECT_TRUE(log.HasInfo("Garden map: the save has 3 slots, the area has 2: cut 1 slots, 1 items back to storage"));
}

TEST(SavedMapFit, LoadingASaveFitsEveryMapToTheAreas) {
    testing_support::TestSave t;
    PlayerState& game = t.StartNewPlayer();
    // A save from a content with two more garden slots, a bench on them.
    game.garden.items.resize(testing_support::kGardenSlots + 2);
    // The putIndex is the first slot past the garden's end, so the bench lies wholly in the part
    // that loading cuts off.
    const Slot bench{true, GardenItemType::GheDoi, 0, testing_support::kGardenSlots};
    game.garden.items[testing_support::kGardenSlots] = bench;
    game.garden.items[testing_support::kGardenSlots + 1] = bench;
    game.gardenItems.push_back({GardenItemType::GheDoi, 0, ItemState::Equipped});
    // And one from a content with fewer bedroom slots.
    game.bedroom.items.resize(testing_support::kBedroomSlots - 3);
    ASSERT_TRUE(t.Save());

    // Created after the save, so the messages checked below come from the load.
    testing_support::LogLines log;
    const PlayerState& loaded = t.Load();
    EXPECT_EQ(loaded.garden.items.size(), static_cast<size_t>(testing_support::kGardenSlots));
    EXPECT_EQ(loaded.gardenItems.at(0).state, ItemState::Unlock);
    EXPECT_EQ(loaded.bedroom.items.size(), static_cast<size_t>(testing_support::kBedroomSlots));
    // The lounge was not resized and must keep its length.
    EXPECT_EQ(loaded.map.items.size(), static_cast<size_t>(testing_support::kLoungeSlots));
    EXPECT_TRUE(log.HasInfo("Garden map"));
    EXPECT_TRUE(log.HasInfo("Bedroom map"));
}

}  // namespace
}  // namespace catnook
