/*
 * Runs the area lookups (is an item there, where can a cat sit, where can a visitor stand) against
 * a small lounge with one table and two sofas. The fixture's constructor writes the layout into a
 * saved map, and the live slots stay empty until a test calls Open, which copies the saved slots
 * and then gives each placed item a visual. Tests therefore pick one of three stages before they
 * query: no slots, slots without visuals, or an opened area. Occupied seats are not set up in the
 * scene; they are simulated by the predicates passed to the cat queries.
 */
#include "game/areas/AreaQueries.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/scene/World.h"
#include "engine/support/SceneFixture.h"
#include "game/areas/SlotFootprint.h"
#include "game/common/Extension.h"
#include "SmallLounge.h"

namespace catnook {
namespace {

using test::kSofa;
using test::kTable;

// A lounge whose saved map holds a table (slot 0), sofa 0 (slot 4) and sofa 1 (slot 8).
class AreaQueriesTest : public engine::test::SceneFixture {
protected:
    // Members are initialised before this body runs, so saved already has its full number of blank
    // slots when the footprints are written into it.
    AreaQueriesTest() {
        // Stands in for the live slots that PutFootprint also takes, and is dropped when the
        // constructor ends. Passing itemInMaps here instead would break the tests that need an
        // area that was never opened.
        std::vector<ItemInMap> scratch(test::kSmallLoungeSlots);
        PutFootprint(scratch, saved, {0, 1}, LoungeItemType::BanChinh, 0, 0, nullptr);
        // The braces list the covered slots and the last number is the anchor slot. Sofa 0 covers
        // 4 and 5 and is anchored at 4, so slot 5 points back to 4.
        PutFootprint(scratch, saved, {4, 5}, LoungeItemType::Sofa, 0, 4, nullptr);
        PutFootprint(scratch, saved, {8}, LoungeItemType::Sofa, 1, 8, nullptr);
        // The generator is a shared instance, so a fixed seed keeps the tests that count random
        // draws repeatable from run to run.
        engine::Random::Instance().Seed(3);
    }

    // What opening the area does: copy the saved slots and draw one visual per item.
    void Open() {
        itemInMaps.clear();
        for (const auto& s : saved.items) itemInMaps.push_back(ItemInMap::FromSaved(s));
        // This has to be a second loop. It keeps references into itemInMaps and looks slots up by
        // anchor index, so the vector must have reached its final size first.
        for (auto& slot : itemInMaps) {
            if (!slot.isHasItem) continue;
            auto& anchor = itemInMaps[static_cast<size_t>(slot.putIndex)];
            // Creates the visual once per footprint, on the anchor slot. Slot 4 instantiates sofa
            // 0; slot 5 has putIndex 4, finds the visual already there and shares it, so
            // VisualOn(4) and VisualOn(5) are the same pointer.
            if (!anchor.item) {
                anchor.item = Extension::Cast<VisualItem>(visualTemplate.Instantiate(world, nullptr));
                anchor.item->Object().SetActive(true);
            }
            slot.item = anchor.item;
        }
    }
    VisualItem* VisualOn(int slot) const { return itemInMaps[static_cast<size_t>(slot)].item; }

    Prefab visualTemplate = VisualItem::Template();
    MainHomeData data = test::SmallLounge();
    PlayerMapData saved{std::vector<LoungeMapItem>(test::kSmallLoungeSlots)};
    std::vector<ItemInMap> itemInMaps;  // empty: the area was never opened
    // Answers whether a cat is already on an item; false for each item means the whole lounge is
    // free.
    std::function<bool(const VisualItem&)> noCatOnItem = [](const VisualItem&) { return false; };
    // The same question asked per seat, for the query that targets one given item.
    std::function<bool(const VisualItem&, const CatStatePosition&)> noCatOnSeat =
        [](const VisualItem&, const CatStatePosition&) { return false; };
};

TEST_F(AreaQueriesTest, AnAreaNeverOpenedAnswersEveryQueryWithNothing) {
    EXPECT_FALSE(AreaQueries::CheckHasItem(itemInMaps, kSofa));
    EXPECT_EQ(AreaQueries::FirstOfType(itemInMaps, kSofa), nullptr);
    EXPECT_EQ(AreaQueries::FirstOfItem(itemInMaps, kSofa, 0), nullptr);
    // The pick is random, so a single empty answer would prove little; it is repeated.
    for (int i = 0; i < 20; ++i) EXPECT_FALSE(AreaQueries::PutCat(itemInMaps, data, noCatOnItem));
    EXPECT_FALSE(AreaQueries::PutCat(itemInMaps, data, kSofa, 0, noCatOnSeat));
    EXPECT_FALSE(AreaQueries::PutVisitor(itemInMaps, data, kSofa, 0, VisitorType::Bear));

    // The same saved map, once opened, answers each of them.
    Open();
    EXPECT_TRUE(AreaQueries::CheckHasItem(itemInMaps, kSofa));
    EXPECT_NE(AreaQueries::FirstOfType(itemInMaps, kSofa), nullptr);
    EXPECT_NE(AreaQueries::FirstOfItem(itemInMaps, kSofa, 0), nullptr);
    EXPECT_TRUE(AreaQueries::PutCat(itemInMaps, data, noCatOnItem));
    EXPECT_TRUE(AreaQueries::PutCat(itemInMaps, data, kSofa, 0, noCatOnSeat));
    EXPECT_TRUE(AreaQueries::PutVisitor(itemInMaps, data, kSofa, 0, VisitorType::Bear));
}

// Here isHasItem is set but the item pointers are still null. The queries must treat such a slot
// as empty and not follow the pointer.
TEST_F(AreaQueriesTest, SlotsCopiedButNotDrawnOfferNothing) {
    for (const auto& s : saved.items) itemInMaps.push_back(ItemInMap::FromSaved(s));
    EXPECT_FALSE(AreaQueries::CheckHasItem(itemInMaps, kSofa));
    EXPECT_FALSE(AreaQueries::PutCat(itemInMaps, data, noCatOnItem));
    EXPECT_FALSE(AreaQueries::PutVisitor(itemInMaps, data, kSofa, 0, VisitorType::Bear));
}

TEST_F(AreaQueriesTest, CheckHasItemSkipsItemsWithAVisitor) {
    Open();
    EXPECT_TRUE(AreaQueries::CheckHasItem(itemInMaps, kTable));
    // There is just one table, so marking its visual leaves no table that counts. The piano below
    // gives the same answer for a different reason: it was never placed.
    VisualOn(0)->SetUpVisitor();
    EXPECT_FALSE(AreaQueries::CheckHasItem(itemInMaps, kTable));
    EXPECT_FALSE(AreaQueries::CheckHasItem(itemInMaps, static_cast<int>(LoungeItemType::Piano)));
}

TEST_F(AreaQueriesTest, ARandomCatPlaceIsOnASofaWithoutVisitor) {
    Open();
    std::set<VisualItem*> items;
    // With slots 4, 5 and 8 as candidates, sofa 1 has one chance in three per draw. Sixty draws
    // would miss it with a probability of about (2/3)^60, so the set should end up holding both
    // sofas.
    for (int i = 0; i < 60; ++i) {
        const auto place = AreaQueries::PutCat(itemInMaps, data, noCatOnItem);
        ASSERT_TRUE(place);  // the table has no seats, so only sofas are drawn
        items.insert(place->item);
    }
    EXPECT_EQ(items, (std::set<VisualItem*>{VisualOn(4), VisualOn(8)}));

    // With a visitor on both sofas no candidate slot is left, and the query must return empty
    // instead of drawing from an empty list.
    VisualOn(4)->SetUpVisitor();
    VisualOn(8)->SetUpVisitor();
    EXPECT_FALSE(AreaQueries::PutCat(itemInMaps, data, noCatOnItem));
}

// One slot is drawn, and if it belongs to a taken single-cat sofa the answer is empty; no other
// slot is tried. Over 90 draws that means roughly 60 empty answers and 30 on sofa 1. A retry would
// bring the empty count to zero and fail the comparison at the end.
TEST_F(AreaQueriesTest, ASingleCatSofaThatIsTakenGivesNothingWithoutASecondTry) {
    Open();
    // A cat sits on each sofa; only sofa 1 takes more than one.
    const auto catOnEvery = [](const VisualItem&) { return true; };
    int onMany = 0, none = 0;
    for (int i = 0; i < 90; ++i) {
        const auto place = AreaQueries::PutCat(itemInMaps, data, catOnEvery);
        if (!place) ++none;
        else if (place->item == VisualOn(8)) ++onMany;
        else ADD_FAILURE() << "a cat was put on the taken single-cat sofa";
    }
    // Slots 4 and 5 (the taken sofa) are two of the three candidates.
    EXPECT_GT(none, onMany);
    // Guards the other direction: an occupied sofa that takes several cats must still be offered.
    EXPECT_GT(onMany, 0);
}

TEST_F(AreaQueriesTest, APlaceOnAGivenItemIsTheFirstFreeSeat) {
    Open();
    const auto first = AreaQueries::PutCat(itemInMaps, data, kSofa, 0, noCatOnSeat);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->state.stateIndex, 0);
    EXPECT_EQ(first->item, VisualOn(4));

    // Reports only seat 0 as taken, so the search has to move on to seat 1 and not give up at the
    // first occupied seat.
    const auto firstTaken = [](const VisualItem&, const CatStatePosition& s) { return s.stateIndex == 0; };
    const auto second = AreaQueries::PutCat(itemInMaps, data, kSofa, 0, firstTaken);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->state.stateIndex, 1);

    const auto allTaken = [](const VisualItem&, const CatStatePosition&) { return true; };
    EXPECT_FALSE(AreaQueries::PutCat(itemInMaps, data, kSofa, 0, allTaken));
    EXPECT_FALSE(AreaQueries::PutCat(itemInMaps, data, kTable, 0, noCatOnSeat));  // no seats
    EXPECT_FALSE(AreaQueries::PutCat(itemInMaps, data, kSofa, 5, noCatOnSeat));   // not placed
}

TEST_F(AreaQueriesTest, AVisitorPlaceMatchesTheVisitorsKind) {
    Open();
    const auto bee = AreaQueries::PutVisitor(itemInMaps, data, kSofa, 0, VisitorType::Bee);
    ASSERT_TRUE(bee);
    // The match is by visitor kind, not by first free place: the bee gets state 4 of sofa 0, while
    // the swan finds no place on the same sofa.
    EXPECT_EQ(bee->state.stateIndex, 4);
    EXPECT_EQ(bee->item, VisualOn(4));
    EXPECT_FALSE(AreaQueries::PutVisitor(itemInMaps, data, kSofa, 0, VisitorType::Swan));
    EXPECT_FALSE(AreaQueries::PutVisitor(itemInMaps, data, kSofa, 1, VisitorType::Bee));   // no places
    EXPECT_FALSE(AreaQueries::PutVisitor(itemInMaps, data, kTable, 0, VisitorType::Bee));  // none authored
    // No slot holds type 99, so an unknown type must give an empty answer and not an error.
    EXPECT_FALSE(AreaQueries::PutVisitor(itemInMaps, data, 99, 0, VisitorType::Bee));
}

}  // namespace
}  // namespace catnook
