/*
 * Drives CatController through the CatHouse fixture: the one-second tick that ages the cats, the
 * re-placement that seats them at bowls, on furniture or on the floor, and the mood roll behind
 * their bubbles. A test first sets up cats and bowls, then calls the controller, and reads the
 * result from the cat data, the figures and the lists putPosition and floorPutPositions. Those two
 * lists record the seats and cells already taken, and later placements in the same test build on
 * them. Figures exist only once a placement has run.
 */
#include "game/pets/CatController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

#include "CatHouse.h"
#include "engine/rig/RigAnimation.h"
#include "game/pets/CatRig.h"
#include "game/common/Config.h"

namespace catnook {
namespace {

using test::CatHouse;

// ---- the tick

struct TickCase {
    // The name becomes part of the test's name, so it must be unique and made of letters, digits
    // or underscores.
    const char* name;
    PlayerCatState state;
    // Seconds left in the state before the tick; wantTimeCount is what remains after it.
    int timeCount;
    int foodInSlot;  // -1: no bowl has food
    PlayerCatState wantState;
    int wantTimeCount;
};

// WithParamInterface adds the parameter to a fixture that is already a test class of its own.
class CatTickTest : public CatHouse, public ::testing::WithParamInterface<TickCase> {};

TEST_P(CatTickTest, OneSecondMovesTheCatOnWithTheGameConstants) {
    const TickCase& c = GetParam();
    PlayerCat& cat = AddCat(3, c.state, c.timeCount, {5, 0, -7});
    // The Eating case rests on these two: its food lies in slot 4, and food 1 decides that the cat
    // stays full for kFullTimeOfFood[1].
    cat.putIndex = 4;
    cat.foodIndex = 1;
    if (c.foodInSlot >= 0) Fill(c.foodInSlot, 2);
    controller->UpdateCat();

    ASSERT_EQ(cats().size(), 1u);
    EXPECT_EQ(cats()[0].state, c.wantState);
    EXPECT_EQ(cats()[0].timeCount, c.wantTimeCount);
    // The minigame pauses run on below zero in every state.
    EXPECT_EQ(cats()[0].game.timeCounts, (std::vector<int>{4, -1, -8}));
}

// A count of 5 only drops to 4. A count of 1 reaches 0 and changes the state within the same tick,
// and the new state starts with its full time, not one second less.
INSTANTIATE_TEST_SUITE_P(
    States, CatTickTest,
    ::testing::Values(
        TickCase{"FullCountsDown", PlayerCatState::Full, 5, -1, PlayerCatState::Full, 4},
        TickCase{"FullGetsHungryWithNoFood", PlayerCatState::Full, 1, -1, PlayerCatState::Hungry, Config::BaseTimeToWalkAway},
        TickCase{"FullGoesToTheFood", PlayerCatState::Full, 1, 6, PlayerCatState::Eating, Config::BaseTimeEating},
        TickCase{"HungryWaitsToWalkAway", PlayerCatState::Hungry, 1, -1, PlayerCatState::WaitToWalkAway, Config::BaseTimeToWait},
        // A bowl filled while the cat is hungry is only found at the next re-placement.
        TickCase{"HungryIgnoresANewBowl", PlayerCatState::Hungry, 1, 6, PlayerCatState::WaitToWalkAway, Config::BaseTimeToWait},
        TickCase{"EatingIsFullForTheFoodsTime", PlayerCatState::Eating, 1, 4, PlayerCatState::Full, CatHouse::kFullTimeOfFood[1]},
        TickCase{"ATimerAlreadyBelowZeroEndsAtOnce", PlayerCatState::Hungry, -3, -1, PlayerCatState::WaitToWalkAway, Config::BaseTimeToWait}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CatHouse, HungerBeginsAtTheFirstFreeBowlWithFood) {
    Fill(2, 0);  // an empty bowl stands in slot 1: skipped
    bowls[1].isHasBowl = true;
    Fill(5, 3);
    // Slot 2 has food but belongs to this cat, and slot 1 has none, so the search must go on to
    // slot 5.
    AddCat(0, PlayerCatState::Eating, 500).putIndex = 2;
    PlayerCat& hungry = AddCat(1, PlayerCatState::Full, 1);
    controller->UpdateCat();
    EXPECT_EQ(hungry.state, PlayerCatState::Eating);
    EXPECT_EQ(hungry.putIndex, 5);  // slot 2 has its eater
    EXPECT_EQ(hungry.foodIndex, 3);
}

TEST_F(CatHouse, AnEatingCatEatsOnePortionAndIsSeatedAgain) {
    // A single portion, so the meal that ends in this tick also empties the bowl.
    Fill(4, 1, 1);
    PlayerCat& cat = AddCat(7, PlayerCatState::Eating, 1);
    cat.putIndex = 4;
    cat.foodIndex = 1;
    controller->UpdateCat();
    EXPECT_EQ(eatenAt, std::vector<int>{4});
    EXPECT_FALSE(bowls[4].isHasFood);
    // The test never calls PutCat itself: the end of the meal makes the tick place the cats again.
    ASSERT_EQ(Figures().size(), 1u);
    EXPECT_EQ(Figures()[0]->catIndex, 7);
}

TEST_F(CatHouse, ABoughtCatUnfedLivesThroughEveryStateThenLeaves) {
    AddCat(5, PlayerCatState::Full, Config::BaseFirstTimeBuy);
    // Each step but the last pairs the seconds to run with the state expected after them. Stopping
    // one second before a change and then running that one second pins the change to its exact
    // tick.
    const std::vector<std::pair<int, PlayerCatState>> life = {
        {Config::BaseFirstTimeBuy - 1, PlayerCatState::Full},
        {1, PlayerCatState::Hungry},
        {Config::BaseTimeToWalkAway - 1, PlayerCatState::Hungry},
        {1, PlayerCatState::WaitToWalkAway},
        {Config::BaseTimeToWait - 1, PlayerCatState::WaitToWalkAway},
    };
    for (const auto& [seconds, state] : life) {
        Ticks(seconds);
        ASSERT_EQ(cats().size(), 1u);
        EXPECT_EQ(cats()[0].state, state);
    }
    EXPECT_TRUE(controller->CheckHasCat(5));
    // The last second of waiting runs out, and with no food found the cat is removed from the
    // data.
    Ticks(1);
    EXPECT_TRUE(cats().empty());
}

TEST_F(CatHouse, ACatThatLeavesFreesItsIndexAndTheNextCatStillTicks) {
    // The leaving cat comes first in the list on purpose. Removing it during the tick must not
    // make the loop skip the cat behind it, whose 100 still has to become 99.
    AddCat(2, PlayerCatState::WaitToWalkAway, 1);
    AddCat(9, PlayerCatState::Full, 100);
    // A stray lives in a separate list, so CheckHasCat has to look there as well as among the
    // player's cats.
    game().PlayerWildCatData().data.push_back({4, 900, AreaType::Garden, 0, 0, 0});
    controller->PutCat();
    ASSERT_EQ(Figures().size(), 2u);

    controller->UpdateCat();
    ASSERT_EQ(cats().size(), 1u);
    EXPECT_EQ(cats()[0].catIndex, 9);
    EXPECT_EQ(cats()[0].timeCount, 99);
    EXPECT_FALSE(controller->CheckHasCat(2));
    EXPECT_TRUE(controller->CheckHasCat(4));  // strays count as taken too
    // The house is re-placed without the cat that left.
    ASSERT_EQ(Figures().size(), 1u);
    EXPECT_EQ(Figures()[0]->catIndex, 9);
}

TEST_F(CatHouse, AnUnknownStateStopsTheTickWithoutACrash) {
    // 9 is not a known state. The tick ends at this cat, so the one after it keeps its 10 seconds.
    AddCat(0, static_cast<PlayerCatState>(9), 1);
    AddCat(1, PlayerCatState::Full, 10);
    controller->UpdateCat();
    EXPECT_EQ(cats()[1].timeCount, 10);
}

// ---- re-placement and bowls

TEST_F(CatHouse, AWaitingCatThatFindsFoodAtARePlacementEatsAndLives) {
    // One bowl for two cats without a meal: the cat earlier in the list gets it.
    Fill(3, 2);
    AddCat(0, PlayerCatState::WaitToWalkAway, 30);
    AddCat(1, PlayerCatState::Hungry, 30);
    controller->PutCat();
    EXPECT_EQ(cats()[0].state, PlayerCatState::Eating);
    EXPECT_EQ(cats()[0].putIndex, 3);
    EXPECT_EQ(cats()[0].timeCount, Config::BaseTimeEating);
    // Two cats never eat at one slot: the second stays hungry and is seated.
    EXPECT_EQ(cats()[1].state, PlayerCatState::Hungry);

    Cat* eater = controller->FindFigure(0);
    ASSERT_NE(eater, nullptr);
    // The figure hangs under the bowl, so its local position is measured from the bowl.
    EXPECT_EQ(eater->Object().Parent(), &bowls[3].item->Object());
    // Its chin on the food (this bowl shows none: at the bowl's origin).
    const engine::Vec2 chin = eater->Object().LocalPosition() + eater->anim->BoneLocalPosition(CatRig::kHeadBone);
    EXPECT_NEAR(chin.x, 0.0f, 1e-4f);
    EXPECT_NEAR(chin.y, 0.0f, 1e-4f);
    EXPECT_NE(eater->Object().LocalPosition(), engine::Vec2{}) << "the head, not the feet, is on the food";
    // One order below the bowl, so the bowl is drawn in front of the eating cat.
    EXPECT_EQ(eater->Object().SortingOrder(), bowls[3].item->Object().SortingOrder() - 1);
}

TEST_F(CatHouse, ThreePortionsFeedThreeMeals) {
    // Filled without naming a number of portions, the bowl holds three.
    Fill(0, 0);
    for (int meal = 0; meal < 3; ++meal) {
        ASSERT_TRUE(bowls[0].isHasFood) << "meal " << meal;
        // With 50 seconds of hunger left, only the re-placement can start the meal, not the tick.
        PlayerCat& cat = AddCat(meal, PlayerCatState::Hungry, 50);
        controller->PutCat();
        ASSERT_EQ(cat.state, PlayerCatState::Eating);
        Ticks(Config::BaseTimeEating);
        // The fed cat is taken out so that the next one is alone with the bowl. The reference cat
        // must not be used after this.
        cats().clear();
    }
    EXPECT_FALSE(bowls[0].isHasFood);
    EXPECT_EQ(eatenAt, (std::vector<int>{0, 0, 0}));
}

TEST_F(CatHouse, TheFoodFloorShowsOnlyTheEatingCatsAtTheirBowls) {
    Fill(1, 0);
    AddCat(0, PlayerCatState::Full, 100);
    AddCat(1, PlayerCatState::Eating, 100).putIndex = 7;
    // This re-placement finds cat 2 the food in slot 1, so it is eating by the time the food floor
    // is drawn. Cat 3 comes later and finds nothing.
    AddCat(2, PlayerCatState::Hungry, 100);
    AddCat(3, PlayerCatState::WaitToWalkAway, 100);  // no bowl left: not shown
    controller->PutCat();
    // Counted before the call, because showing the food floor must neither clear these lists nor
    // add to them.
    const size_t seats = controller->putPosition.size();
    const size_t cells = controller->floorPutPositions.size();
    game().areaType = AreaType::FoodFloor;
    controller->PutCatOnlyEating();

    std::map<int, engine::GameObject*> shown;
    for (Cat* figure : Figures()) shown[figure->catIndex] = figure->Object().Parent();
    EXPECT_EQ(shown, (std::map<int, engine::GameObject*>{{1, &bowls[7].item->Object()}, {2, &bowls[1].item->Object()}}));
    EXPECT_EQ(cats()[3].state, PlayerCatState::WaitToWalkAway);
    // The seats of the last re-placement stay taken.
    EXPECT_EQ(controller->putPosition.size(), seats);
    EXPECT_EQ(controller->floorPutPositions.size(), cells);
}

TEST_F(CatHouse, AreasAreChosenHalfLoungeAndFifteenPercentBedroomAndGardenTheRestFloor) {
    constexpr int kCats = 600;
    // The first region has 40 x 20 = 800 cells, more than the 600 cats placed.
    controller->putAreas = {{-3, -3, 40, 20, 60}, {-6, -3, 3, 3, 60}, {4, -3, 3, 3, 60}};
    std::map<std::string, int> where;
    for (int i = 0; i < kCats; ++i) {
        PlayerCat cat{i % 20, 100, PlayerCatState::Full, 0, 0, {}, false};
        controller->PutCat(cat);
    }
    // Counted by the seats taken: a figure hidden in an area off screen goes
    // back to the pool's free copies, so parents tell only the lounge.
    for (const PutCatPosition& seat : controller->putPosition) where[seat.item->Object().Name()]++;
    where["floorContent"] = static_cast<int>(controller->floorPutPositions.size());
    // About 300 of the 600 cats should sit in the lounge, 90 each in the bedroom and the garden,
    // and 120 on the floor. The margins absorb the chance in the draws.
    EXPECT_NEAR(where["loungeSofa"], kCats * 0.50, kCats * 0.06);
    EXPECT_NEAR(where["bedroomSofa"], kCats * 0.15, kCats * 0.04);
    EXPECT_NEAR(where["gardenSofa"], kCats * 0.15, kCats * 0.04);
    EXPECT_NEAR(where["floorContent"], kCats * 0.20, kCats * 0.05);
}

TEST_F(CatHouse, ASeatOnFurnitureTakesTheItemsOrderAndOnlyTheAreaOnScreenShowsIt) {
    garden.offersSeats = false;
    for (int i = 0; i < 40; ++i) {
        PlayerCat cat{i % 20, 100, PlayerCatState::Full, 0, 0, {}, false};
        controller->PutCat(cat);
    }
    int onLounge = 0;
    for (PoolItem* item : pools->GetList(catTemplate)) {
        engine::GameObject& figure = item->Object();
        if (figure.Parent() == &loungeSofa->Object()) {
            ++onLounge;
            EXPECT_TRUE(figure.ActiveSelf());
            // The sofa's own order is 20 and the seat adds 3.
            EXPECT_EQ(figure.SortingOrder(), 20 + 3);
            EXPECT_FLOAT_EQ(figure.LocalPosition().y, 0.2f);
        }
    }
    // Without this the test could pass with no cat on the sofa, since the checks in the loop would
    // never run.
    EXPECT_GT(onLounge, 0);
    EXPECT_TRUE(loungeSofa->isHasCat);
    EXPECT_FALSE(bedroomSofa->isHasCat);  // asked, but the bedroom is not on screen
    // Shows that the bedroom was really asked for a seat, so the missing cat there comes from the
    // area being off screen.
    EXPECT_GT(bedroom.asked, 0);
}

TEST_F(CatHouse, ATakenSeatSendsTheCatToTheFloorAndVisitorsFreeTheSeatTest) {
    // Without fresh seats, a sofa keeps offering a place that its first cat has already taken.
    lounge.freshSeats = bedroom.freshSeats = garden.freshSeats = false;
    for (int i = 0; i < 30; ++i) {
        PlayerCat cat{i % 20, 100, PlayerCatState::Full, 0, 0, {}, false};
        controller->PutCat(cat);
    }
    // One cat per sofa at most; everyone else is on the floor.
    std::set<const VisualItem*> sofas;
    // insert reports false for a sofa already in the set, so a second cat on the same one fails
    // here.
    for (const PutCatPosition& seat : controller->putPosition) EXPECT_TRUE(sofas.insert(seat.item).second);
    // The 30 placements must all be recorded, either as a seat or as a floor cell, with none lost
    // when a seat is refused.
    EXPECT_EQ(controller->floorPutPositions.size() + sofas.size(), 30u);

    const CatStatePosition seat{true, 1, {0.1f, 0.2f}, 3};
    EXPECT_TRUE(controller->CheckHasCatInItem(*loungeSofa, seat));
    // Only the x differs, 0.5 instead of 0.1, and that is enough to make it another seat.
    EXPECT_FALSE(controller->CheckHasCatInItem(*loungeSofa, {true, 1, {0.5f, 0.2f}, 3}));
    loungeSofa->SetUpVisitor();
    EXPECT_FALSE(controller->CheckHasCatInItem(*loungeSofa, seat));
}

// ---- the floor

TEST_F(CatHouse, TheFloorSearchFillsEveryCellAndNeverLoopsWhenTheRegionsAreFull) {
    lounge.offersSeats = bedroom.offersSeats = garden.offersSeats = false;
    // The third and fourth numbers are the cells across and up, so the regions hold 2 x 1, 1 x 2
    // and 1 x 1 cells, five in all.
    controller->putAreas = {{0, 0, 2, 1, 60}, {5, 0, 1, 2, 60}, {9, 0, 1, 1, 60}};
    constexpr int kCells = 5;
    // Three more cats than cells: once the regions are full, the search must still end and give a
    // cell within bounds, even though it is shared.
    for (int i = 0; i < kCells + 3; ++i) {
        PlayerCat cat{i % 20, 100, PlayerCatState::Full, 0, 0, {}, false};
        controller->PutCatOnFloor(cat);
        ASSERT_EQ(controller->floorPutPositions.size(), static_cast<size_t>(i + 1));
        const FloorPutPosition cell = controller->floorPutPositions.back();
        const CatArea& area = controller->putAreas[static_cast<size_t>(cell.areaIndex)];
        EXPECT_LT(cell.xIndex, area.maxWidthCount);
        EXPECT_LT(cell.yIndex, area.maxHeightCount);
    }
    // The first five took five different cells: every cell of every region.
    std::set<std::tuple<int, int, int>> first;
    for (int i = 0; i < kCells; ++i) {
        const auto& c = controller->floorPutPositions[static_cast<size_t>(i)];
        first.emplace(c.areaIndex, c.xIndex, c.yIndex);
    }
    EXPECT_EQ(first.size(), static_cast<size_t>(kCells));
}

TEST_F(CatHouse, AFloorCatStandsOnItsCellAndRowsFurtherBackDrawBehind) {
    // Each region has its own cell size.
    const CatArea region{-3, -2, 2, 3, 60, 1.6f, 0.45f};
    controller->putAreas = {region, region, region};
    for (int i = 0; i < 3; ++i) {
        PlayerCat cat{i % 20, 100, PlayerCatState::Full, 0, 0, {}, false};
        controller->PutCatOnFloor(cat);
    }
    for (size_t i = 0; i < 3; ++i) {
        const FloorPutPosition cell = controller->floorPutPositions[i];
        Cat* figure = controller->FindFigure(static_cast<int>(i));
        ASSERT_NE(figure, nullptr);
        // A cat in cell (1, 2) stands at x = -3 + 1.6 = -1.4 and y = -2 + 0.9 = -1.1. Its order is
        // 60 - 2 = 58, behind the front row's 60.
        EXPECT_TRUE(engine::test::VecNear(figure->Object().LocalPosition(),
                                          {-3 + 1.6f * cell.xIndex, -2 + 0.45f * cell.yIndex}));
        EXPECT_EQ(figure->Object().SortingOrder(), 60 - cell.yIndex);
    }
}

TEST_F(CatHouse, FloorCatsShowOnlyInTheLounge) {
    game().areaType = AreaType::Garden;
    PlayerCat cat{0, 100, PlayerCatState::Full, 0, 0, {}, false};
    controller->PutCatOnFloor(cat);
    // The figure is made even though the garden is on screen, but it stays hidden.
    ASSERT_EQ(pools->GetList(catTemplate).size(), 1u);
    EXPECT_FALSE(pools->GetList(catTemplate)[0]->Object().ActiveSelf());
}

// ---- mood

TEST_F(CatHouse, TheChanceOfBeingInTheMoodFallsWithTheNumberOfCats) {
    // The counts sit on both sides of each step: 2 and 3, 4 and 5, 8 and 9, 14 and 15.
    const std::vector<std::pair<int, float>> table = {{0, 1.0f},  {2, 1.0f},  {3, 0.9f},  {4, 0.9f},
                                                      {5, 0.85f}, {8, 0.85f}, {9, 0.7f},  {14, 0.7f},
                                                      {15, 0.6f}, {30, 0.6f}};
    for (const auto& [count, p] : table) {
        cats().clear();
        for (int i = 0; i < count; ++i) AddCat(i, PlayerCatState::Full, 100);
        EXPECT_FLOAT_EQ(controller->GetProbability(), p) << count << " cats";
    }
}

TEST_F(CatHouse, WithTwoCatsOrFewerNoCatEverSulks) {
    for (int count = 0; count <= 2; ++count) {
        cats().clear();
        // The cats start out sulking, so the roll has to clear the flag; leaving it untouched
        // would fail.
        for (int i = 0; i < count; ++i) AddCat(i, PlayerCatState::Full, 100).isKhoO = true;
        for (int roll = 0; roll < 2000; ++roll) {
            controller->UpdateKhoO();
            for (const PlayerCat& cat : cats()) ASSERT_FALSE(cat.isKhoO) << count << " cats, roll " << roll;
        }
    }
}

TEST_F(CatHouse, WithFifteenCatsEachSulksFortyPercentOfTheTime) {
    for (int i = 0; i < 15; ++i) AddCat(i, PlayerCatState::Full, 100);
    int sulks = 0;
    constexpr int kRolls = 400;
    for (int roll = 0; roll < kRolls; ++roll) {
        controller->UpdateKhoO();
        for (const PlayerCat& cat : cats()) sulks += cat.isKhoO;
    }
    // With 15 cats the chance of a good mood is 0.6, which leaves 0.4 for sulking. 15 x 400 = 6000
    // samples give a standard deviation of about 0.006, so 0.03 is more than four of them.
    EXPECT_NEAR(sulks / (15.0 * kRolls), 0.4, 0.03);
}

TEST_F(CatHouse, AMoodRollRefreshesTheBubbles) {
    // The first counter is 0, so one minigame is ready and only the mood decides whether the
    // bubble shows.
    for (int i = 0; i < 20; ++i) AddCat(i, PlayerCatState::Full, 100, {0, 50, 50});
    controller->PutCat();
    controller->UpdateKhoO();
    for (Cat* figure : Figures())
        EXPECT_EQ(figure->notification->ActiveSelf(), !figure->CurCat()->isKhoO) << "cat " << figure->catIndex;
}

TEST_F(CatHouse, AfterAMinigameTheCatsBubbleShowsItsNewCounters) {
    AddCat(6, PlayerCatState::Full, 100, {10, 20, 30});
    controller->PutCat();
    Cat* figure = controller->FindFigure(6);
    ASSERT_NE(figure, nullptr);
    EXPECT_FALSE(figure->notification->ActiveSelf());
    // The data changes behind the figure's back. CheckChangeCat then has to find the figure of
    // this cat and refresh its bubble without a new placement.
    cats()[0].game.timeCounts[1] = 0;
    controller->CheckChangeCat(cats()[0]);
    EXPECT_TRUE(figure->notification->ActiveSelf());
}

TEST_F(CatHouse, WithoutTheTemplateOrPoolsPlacementLogsAndDoesNothing) {
    AddCat(0, PlayerCatState::Full, 100);
    // Without the template there is nothing to copy figures from, so both placements must return
    // before they touch the pool.
    controller->catItem = nullptr;
    controller->PutCat();
    controller->PutCatOnlyEating();
    EXPECT_EQ(controller->FindFigure(0), nullptr);
    EXPECT_TRUE(pools->GetList(catTemplate).empty());
}

}  // namespace
}  // namespace catnook
