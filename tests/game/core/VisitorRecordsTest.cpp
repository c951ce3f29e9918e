/*
 * Checks how the game seats visitors on placed items and how the records of visitors and wild cats
 * are searched and removed. The fixture restarts the game with a chosen table of seats and places
 * one item in each of four areas; the tests then call the game and look at its record lists. A
 * place is identified by area, item type and item index together, and several cases differ in just
 * one of these.
 */
#include <gtest/gtest.h>

#include "game/core/GameManager.h"
#include "support/TestGame.h"

namespace {

using namespace catnook;

// A new house with a few pieces placed, where only the pieces given to
// Furnish offer a seat, to any visitor.
class VisitorRecords : public ::testing::Test {
protected:
    struct Place {
        AreaType area;
        int itemType;
        int itemIndex;
    };

    void SetUp() override { Furnish({}); }

    // Starts the game again with the given seats, each open to every visitor type, so a refusal
    // never comes from the type of visitor. The seats go in at the restart, and the items are
    // placed after InitData, on the fresh state. An empty list leaves the items standing with no
    // seat.
    void Furnish(const std::vector<Place>& places) {
        VisitorPlaces seats;
        for (const Place& p : places) {
            for (int visitor = 0; visitor < kVisitorTypeCount; ++visitor)
                seats.Add(p.area, p.itemType, p.itemIndex, static_cast<VisitorType>(visitor));
        }
        game = &t.Restart(std::move(seats));
        game->InitData();
        game->Map().items[3] = {true, LoungeItemType::Sofa, 1, 3};
        game->Garden().items[2] = {true, GardenItemType::GheDoi, 0, 2};
        game->Bedroom().items[5] = {true, BedroomItemType::Bed, 2, 5};
        game->Rooftop().items[1] = {true, RooftopItemType::Pool, 0, 1};
    }

    testing_support::TestGame t;
    // Set again by each Furnish, which SetUp calls before the test body. Take references into the
    // game's data only after the last Furnish of a test.
    GameManager* game = nullptr;
};

TEST_F(VisitorRecords, AddVisitorTakesTheFirstFreePlaceAreaByArea) {
    // The bedroom is listed first, yet the bee gets the garden: the search follows its own order
    // of areas, not the order of this list.
    Furnish({{AreaType::Bedroom, 0, 2}, {AreaType::Garden, 5, 0}, {AreaType::Rooftop, 9, 0}});
    game->AddVisitor(VisitorType::Bee);
    ASSERT_EQ(game->PlayerVisitorData().data.size(), 1u);
    // A new visitor starts with a timeCount of 900 and with its last two flags false.
    const PlayerVisitorInfo expected{VisitorType::Bee, 900, AreaType::Garden, true, 5, 0, false, false};
    EXPECT_EQ(game->PlayerVisitorData().data[0], expected);

    game->AddVisitor(VisitorType::Rabbit);
    ASSERT_EQ(game->PlayerVisitorData().data.size(), 2u);
    EXPECT_EQ(game->PlayerVisitorData().data[1].areaType, AreaType::Bedroom);

    // Every place taken; the rooftop is never searched.
    game->AddVisitor(VisitorType::Swan);
    EXPECT_EQ(game->PlayerVisitorData().data.size(), 2u);
}

TEST_F(VisitorRecords, AddVisitorSkipsAnItemThatCarriesAVisitorInAnyArea) {
    Furnish({{AreaType::Main, 2, 1}});
    // The same item type and variant, held elsewhere, already has a visitor.
    game->PlayerVisitorData().data.push_back({VisitorType::Cat, 100, AreaType::Bedroom, true, 2, 1, false, false});
    // The answer is false although the cat already holds type 2, index 1, so do not read the name
    // as true for a held item.
    EXPECT_FALSE(game->IsDuplicateItemVisitor(2, 1));
    game->AddVisitor(VisitorType::Bee);
    EXPECT_EQ(game->PlayerVisitorData().data.size(), 1u);
}

TEST_F(VisitorRecords, NoVisitorPlacesWithoutTheItemAssets) {
    // Restarted without a seat table: the sofa placed below stands in the lounge, but AddVisitor
    // finds no seat on it and adds no record.
    GameManager& bare = t.Restart();
    bare.Init();
    bare.Map().items[3] = {true, LoungeItemType::Sofa, 1, 3};
    bare.AddVisitor(VisitorType::Bee);
    EXPECT_TRUE(bare.PlayerVisitorData().data.empty());
}

TEST_F(VisitorRecords, PlaceKeyedRemovalLeavesOtherPlacesAlone) {
    auto& visitors = game->PlayerVisitorData().data;
    // The bee and the bear both match the removed place, so every match must go and not just the
    // first. The cat differs only in area and the swan only in item index.
    visitors = {{VisitorType::Bee, 1, AreaType::Main, true, 2, 1, false, false},
                {VisitorType::Cat, 1, AreaType::Garden, true, 2, 1, false, false},
                {VisitorType::Swan, 1, AreaType::Main, true, 2, 0, false, false},
                {VisitorType::Bear, 1, AreaType::Main, true, 2, 1, false, false}};
    game->RemoveVisitor(AreaType::Main, 2, 1);
    ASSERT_EQ(visitors.size(), 2u);
    EXPECT_EQ(visitors[0].type, VisitorType::Cat);
    EXPECT_EQ(visitors[1].type, VisitorType::Swan);
}

TEST_F(VisitorRecords, TypeKeyedRemovalTakesOnlyTheFirst) {
    auto& visitors = game->PlayerVisitorData().data;
    // The timeCount values 1, 2 and 3 tell the two bees apart: after the removal 2 and 3 are left,
    // so the earlier bee went and the order held.
    visitors = {{VisitorType::Bee, 1, AreaType::Main, true, 1, 1, false, false},
                {VisitorType::Cat, 2, AreaType::Main, true, 2, 1, false, false},
                {VisitorType::Bee, 3, AreaType::Main, true, 3, 1, false, false}};
    game->RemoveVisitor(VisitorType::Bee);
    ASSERT_EQ(visitors.size(), 2u);
    EXPECT_EQ(visitors[0].timeCount, 2);
    EXPECT_EQ(visitors[1].timeCount, 3);
    // Removing a type that is not in the list changes nothing.
    game->RemoveVisitor(VisitorType::Swan);
    EXPECT_EQ(visitors.size(), 2u);
}

TEST_F(VisitorRecords, APlaceIsTakenByAVisitorOrAWildCat) {
    game->PlayerVisitorData().data.push_back({VisitorType::Bee, 1, AreaType::Main, true, 2, 1, false, false});
    game->PlayerWildCatData().data = {{3, 100, AreaType::Garden, 4, 0, 5}, {4, 100, AreaType::Garden, 4, 1, 5}};
    EXPECT_TRUE(game->IsVisitorInHere(AreaType::Main, 2, 1));
    EXPECT_FALSE(game->IsVisitorInHere(AreaType::Garden, 2, 1));
    // The bee sits here, not a wild cat: IsWildCatInHere also answers true for a visitor's place,
    // while the cats themselves are matched by area, type and index.
    EXPECT_TRUE(game->IsWildCatInHere(AreaType::Main, 2, 1));
    EXPECT_TRUE(game->IsWildCatInHere(AreaType::Garden, 4, 0));
    EXPECT_FALSE(game->IsWildCatInHere(AreaType::Main, 4, 0));

    // Both cats are in the garden on type 4; only the one at index 0 goes.
    game->RemoveWildCat(AreaType::Garden, 4, 0);
    ASSERT_EQ(game->PlayerWildCatData().data.size(), 1u);
    EXPECT_EQ(game->PlayerWildCatData().data[0].itemIndex, 1);
}

}  // namespace
