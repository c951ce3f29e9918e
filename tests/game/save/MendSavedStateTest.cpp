/*
 * Saves a full house with one value spoiled, loads it with known content counts, and checks that
 * the value is mended, logged and written back. Each table row pairs the spoiling with the change,
 * if there is one, that mending makes to the good state. The counts reach the load through the
 * bounds given to LocalSave. The remaining tests check that a good save is left alone and that
 * mending without counts still does what it can.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/save/LocalSave.h"
#include "game/save/MendSavedState.h"
#include "support/FullHouse.h"
#include "support/LogLines.h"
#include "support/PlayerStateJson.h"
#include "support/TestSave.h"

namespace {

using namespace catnook;
using testing_support::LogLines;
using testing_support::TestSave;

// More than the full house uses of each.
constexpr SaveBounds kBounds{10, 9, 40, 8};

// A bad value a save may hold, and what a load makes of it.
struct BadValue {
    const char* name;
    // The item that the log line must name. It has no user suffix because the test runs with the
    // empty user name.
    const char* key;
    std::function<void(PlayerState&)> spoil;
    std::function<void(PlayerState&)> expected;  // applied to the good state
};

// Valid indexes run from 0 to the count minus 1, so with the bounds above floor 10, wall 9, cat 40
// and bowl 8 are the first bad ones. A bad chosen pattern falls back to 0, while a bad entry in an
// owned list is dropped. A cat with a bad index goes, but one at a bad bowl slot stays and moves
// to slot 0. A floor slot with an unknown bowl is emptied and keeps its own number. Where the last
// function does nothing, mending must give back exactly the good state.
const BadValue kBadValues[] = {
    {"negative hearts", "PlayerHeart", [](PlayerState& s) { s.playerHeart = -50; },
     [](PlayerState& s) { s.playerHeart = 0; }},
    {"500 copies of one cat", "PlayerUnlockCat",
     [](PlayerState& s) { s.playerUnlockCat.insert(s.playerUnlockCat.end(), 500, s.playerUnlockCat[3]); },
     [](PlayerState&) {}},
    {"a copy of a cat with other counts", "PlayerUnlockCat",
     [](PlayerState& s) {
         PlayerCat copy = s.playerUnlockCat[0];
         // Only a count differs, so comparing whole records would miss this duplicate. The first
         // record stays, with its own counts.
         copy.timeCount = 7;
         s.playerUnlockCat.push_back(copy);
     },
     [](PlayerState&) {}},
    {"cat index past the content", "PlayerUnlockCat",
     [](PlayerState& s) { s.playerUnlockCat[5].catIndex = 40; },
     [](PlayerState& s) { s.playerUnlockCat.erase(s.playerUnlockCat.begin() + 5); }},
    {"negative cat index", "PlayerUnlockCat", [](PlayerState& s) { s.playerUnlockCat[0].catIndex = -1; },
     [](PlayerState& s) { s.playerUnlockCat.erase(s.playerUnlockCat.begin()); }},
    {"cat at a bowl slot past the floor", "PlayerUnlockCat", [](PlayerState& s) { s.playerUnlockCat[2].putIndex = 11; },
     [](PlayerState& s) { s.playerUnlockCat[2].putIndex = 0; }},
    {"floor pattern past the content", "PlayerFloorPattern", [](PlayerState& s) { s.playerCurFloorIndex = 10; },
     [](PlayerState& s) { s.playerCurFloorIndex = 0; }},
    {"negative bedroom floor", "BedroomFloorIndex", [](PlayerState& s) { s.playerBedroomFloorIndex = -3; },
     [](PlayerState& s) { s.playerBedroomFloorIndex = 0; }},
    {"rooftop floor past the content", "RoofTopFloorIndex", [](PlayerState& s) { s.playerRooftopFloorIndex = 99; },
     [](PlayerState& s) { s.playerRooftopFloorIndex = 0; }},
    {"wall pattern past the content", "PlayerWallPattern", [](PlayerState& s) { s.playerCurWallIndex = 9; },
     [](PlayerState& s) { s.playerCurWallIndex = 0; }},
    {"bedroom wall past the content", "BedroomWallIndex", [](PlayerState& s) { s.playerBedroomWallIndex = 1000; },
     [](PlayerState& s) { s.playerBedroomWallIndex = 0; }},
    {"owned floor past the content", "PlayerUnlockFloors", [](PlayerState& s) { s.playerUnlockFloors.push_back(12); },
     [](PlayerState&) {}},
    {"owned wall below zero", "PlayerUnlockWalls", [](PlayerState& s) { s.playerUnlockWalls.push_back(-1); },
     [](PlayerState&) {}},
    {"owned bowl past the content", "PlayerUnlockBowl", [](PlayerState& s) { s.playerUnlockBowl.push_back(8); },
     [](PlayerState&) {}},
    {"a bowl owned twice", "PlayerUnlockBowl", [](PlayerState& s) { s.playerUnlockBowl.push_back(2); },
     [](PlayerState&) {}},
    {"kept bowl past the content", "PlayerBowlItemData",
     [](PlayerState& s) { s.bowlFoodItems.push_back({50, ItemState::Unlock}); }, [](PlayerState&) {}},
    {"bowl on the floor past the content", "FoodFloorData",
     [](PlayerState& s) { s.foodFloor.items[4].bowlIndex = 8; },
     [](PlayerState& s) { s.foodFloor.items[4] = FoodInMapItem{.putIndex = 4}; }},
    {"food-floor slot naming another", "FoodFloorData", [](PlayerState& s) { s.foodFloor.items[6].putIndex = 300; },
     [](PlayerState&) {}},
};

TEST(MendSavedState, EachBadValueIsMendedLoggedOnceAndSavedMended) {
    for (const BadValue& bad : kBadValues) {
        SCOPED_TRACE(bad.name);
        TestSave t;
        PlayerState& house = t.StartNewPlayer();
        testing_support::FurnishFullHouse(house);
        // Two good bowls, so the row that adds a bad one also shows that its neighbours survive.
        house.bowlFoodItems = {{1, ItemState::Unlock}, {3, ItemState::Equipped}};
        // Copied before the spoiling, to keep the good state as the base for what is expected.
        PlayerState expected = house;
        bad.spoil(house);
        ASSERT_TRUE(t.Save());
        // The copy was made before the save, so it takes over the quit time that went to disk;
        // otherwise the states could differ for a reason unrelated to mending.
        expected.lastTimeQuit = house.lastTimeQuit;
        bad.expected(expected);

        // A second LocalSave over the same storage, this time with bounds, since the indexes can
        // only be checked against known counts.
        const LocalSave save(t.storage(), "", testing_support::TestSlots(), kBounds);
        {
            LogLines log;
            PlayerState read;
            save.Load(read);
            EXPECT_EQ(testing_support::StateOf(read), testing_support::StateOf(expected));
            EXPECT_TRUE(log.HasError(std::string("Save item ") + bad.key + ": ")) << bad.key;
        }
        // The mended save is on disk: the next start reads it as it is.
        t.Reopen();
        // A mend made only in memory would be found and logged again here. Silence shows that the
        // first load also wrote the mended values.
        LogLines log;
        PlayerState again;
        LocalSave(t.storage(), "", testing_support::TestSlots(), kBounds).Load(again);
        EXPECT_EQ(again, expected);
        EXPECT_FALSE(log.HasError("Save item ")) << bad.key;
    }
}

TEST(MendSavedState, AGoodSaveIsNeitherChangedNorWritten) {
    TestSave t;
    testing_support::FurnishFullHouse(t.StartNewPlayer());
    ASSERT_TRUE(t.Save());
    const PlayerState saved = t.state();
    LogLines log;
    PlayerState read;
    // Everything in the full house lies within these bounds, so no check may find anything to
    // change.
    LocalSave(t.storage(), "", testing_support::TestSlots(), kBounds).Load(read);
    EXPECT_EQ(read, saved);
    EXPECT_FALSE(log.HasError("Save item "));
    EXPECT_FALSE(log.HasInfo("mended"));
}

TEST(MendSavedState, UnknownCountsCheckOnlyWhatNeedsNoContent) {
    PlayerState s;
    s.playerHeart = -1;
    s.playerCurFloorIndex = 500;
    PlayerCat stray;
    stray.catIndex = 900;
    s.playerUnlockCat = {stray, stray};
    // Empty bounds mean that the counts are unknown, not that there is no content. Reading them as
    // zero would make every index bad and would throw away all cats. Negative hearts and duplicate
    // cats need no counts to be recognised, so those are still mended, while floor 500 and cat 900
    // stay.
    const auto lines = MendSavedState(s, {});
    EXPECT_EQ(s.playerHeart, 0);
    EXPECT_EQ(s.playerCurFloorIndex, 500);
    ASSERT_EQ(s.playerUnlockCat.size(), 1u);
    EXPECT_EQ(s.playerUnlockCat[0].catIndex, 900);
    // One line for the hearts and one for the repeated cat.
    EXPECT_EQ(lines.size(), 2u);
}

}  // namespace
