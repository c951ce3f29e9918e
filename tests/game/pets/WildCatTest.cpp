/*
 * Exercises the stray cats on the small CatHouse fixture, with stray data, seats and garden state
 * set by each test. Spawning adds a record to the saved list and seats a figure, PutCat() places
 * the figures again from the records, UpdateWildCat() ages the stays by a second, and a won or
 * lost minigame takes one record out. Tests that edit the records by hand call PutCat() before
 * they look at figures, because the list alone moves nothing on screen. Arrival chances are
 * checked by counting over many rounds.
 */
#include "game/pets/WildCat.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "CatHouse.h"
#include "engine/rig/RigAnimation.h"
#include "engine/scene/BoxCollider.h"
#include "game/common/Config.h"
#include "game/ui/UI.h"
#include "game/menus/UIMoreLoves.h"
#include "game/world/TimeScene.h"
#include "support/BareInterface.h"

namespace catnook {
namespace {

constexpr int kSofa = 2;  // the piece every test area seats cats on (see SeatArea)

// A stray drawn to the sofa kind in all four areas.
WildCatInfo StrayOnSofas(std::string name, int index) {
    WildCatInfo stray;
    stray.catName = name;
    stray.index = index;
    stray.catInfo = {name, index};
    // This value does not show in the arrival rates tested below: a lone stray comes on all 200
    // tries, and each of two comes about 85 times in 100.
    stray.probabilityExist = 0.5f;
    stray.loungeCondition.itemTypes = {LoungeItemType::Sofa};
    // Each area has its own furniture enum, so the shared number 2 is cast into each. The tests
    // can then pass kSofa for whichever area they try.
    stray.gardenCondition.itemTypes = {static_cast<GardenItemType>(kSofa)};
    stray.bedroomCondition.itemTypes = {static_cast<BedroomItemType>(kSofa)};
    stray.rooftopCondition.itemTypes = {static_cast<RooftopItemType>(kSofa)};
    return stray;
}

class WildCats : public test::CatHouse {
protected:
    WildCats() {
        // SetGarden() indexes this list by enum value, so the entries have to stay in enum order.
        // The garden starts locked, and tests that want strays elsewhere open it first.
        game().Areas({{AreaType::Main, AreaState::Unlock}, {AreaType::FoodFloor, AreaState::Unlock},
                      {AreaType::Garden, AreaState::Lock}, {AreaType::Rooftop, AreaState::Lock},
                      {AreaType::Bedroom, AreaState::Lock}});
        // The events only note what was asked for; no minigame opens. An optional still empty
        // after a tap therefore means that the tap was not answered.
        controller->onShowWildCatMiniGame.AddListener([this](const PlayerWildCatInfo& stray) { shownWildCat = stray; });
        controller->onShowMinigames.AddListener([this](const PlayerCat& cat) { shownCatIndex = cat.catIndex; });
    }

    void SetGarden(AreaState state) { game().Areas()[static_cast<size_t>(AreaType::Garden)].state = state; }
    std::vector<PlayerWildCatInfo>& records() { return game().PlayerWildCatData().data; }
    // Keeps the order of the records, which the tests on data order and on shuffling depend on.
    std::vector<int> RecordIndexes() {
        std::vector<int> indexes;
        for (const auto& r : records()) indexes.push_back(r.catIndex);
        return indexes;
    }
    // The shown stray figures, by cat index.
    std::map<int, WildCat*> Shown() const {
        // The pool's list also holds figures that are switched off, such as a stray seated in an
        // area not on screen, so those are skipped.
        std::map<int, WildCat*> shown;
        for (PoolItem* item : pools->GetList(wildCatTemplate))
            if (item->Object().ActiveSelf()) shown[Extension::Cast<WildCat>(item)->catIndex] = Extension::Cast<WildCat>(item);
        return shown;
    }
    // Forgets every stray and its figure: a fresh placement of the sofa.
    void Reset() {
        // The records go first: PutCat() seats whatever the list still holds, so the other order
        // would leave the old strays in their seats.
        records().clear();
        controller->PutCat();
    }

    // Whose flags hold the strays back.
    testing_support::BareInterface windows{world};
    // What the taps asked for: a stray's game, a house cat's games.
    std::optional<PlayerWildCatInfo> shownWildCat;
    std::optional<int> shownCatIndex;
};

// ---- arrivals

TEST_F(WildCats, StraysComeInThroughTheGardenOnly) {
    strays.data = {StrayOnSofas("Patches", 14)};
    struct Case {
        AreaType area;
        AreaState garden;
        bool comes;
    };
    // The lounge and the bedroom change from no to yes with the garden's state, while the garden
    // takes strays even when locked.
    const Case cases[] = {
        {AreaType::Main, AreaState::Lock, false},    {AreaType::Bedroom, AreaState::Lock, false},
        {AreaType::Rooftop, AreaState::Lock, false}, {AreaType::Garden, AreaState::Lock, true},
        {AreaType::Main, AreaState::Unlock, true},   {AreaType::Bedroom, AreaState::Unlock, true},
        {AreaType::Garden, AreaState::Unlock, true},
        // The rooftop has no seats yet: a stray drawn there finds none.
        {AreaType::Rooftop, AreaState::Unlock, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.area)) + (c.garden == AreaState::Lock ? " locked" : " open"));
        // Stray 14 from an earlier row would count as already in the house and could not be drawn
        // again.
        Reset();
        SetGarden(c.garden);
        EXPECT_EQ(controller->CheckSpawnWildCat(c.area, kSofa, 0), c.comes);
        ASSERT_EQ(records().size(), c.comes ? 1u : 0u);
        if (!c.comes) continue;
        const PlayerWildCatInfo& r = records()[0];
        EXPECT_EQ(r.catIndex, 14);
        EXPECT_EQ(r.timeCount, 900);
        EXPECT_EQ(r.areaType, c.area);
        EXPECT_EQ(r.itemType, kSofa);
        EXPECT_EQ(r.itemIndex, 0);
        const auto& games = Config::MiniGameForWildCat;
        EXPECT_NE(std::find(games.begin(), games.end(), r.miniGameIndex), games.end()) << r.miniGameIndex;
    }
    // Another piece of the area draws nobody.
    Reset();
    // The last row left the garden open, so these refusals come from the piece and the area, not
    // from the lock. The stray asks for a sofa and names no condition for the food floor.
    EXPECT_FALSE(controller->CheckSpawnWildCat(AreaType::Main, static_cast<int>(LoungeItemType::Piano), 0));
    EXPECT_FALSE(controller->CheckSpawnWildCat(AreaType::FoodFloor, kSofa, 0));
    EXPECT_TRUE(records().empty());
}

TEST_F(WildCats, ANewStraySitsOnTheFirstFreeSeatOfThePieceAndShowsItsBubble) {
    strays.data = {StrayOnSofas("Patches", 14)};
    SetGarden(AreaState::Unlock);
    ASSERT_TRUE(controller->CheckSpawnWildCat(AreaType::Main, kSofa, 0));

    const auto shown = Shown();
    ASSERT_EQ(shown.size(), 1u);
    WildCat* figure = shown.at(14);
    EXPECT_EQ(figure->Object().Name(), "WildCat");
    EXPECT_EQ(figure->Object().Parent(), &loungeSofa->Object());
    // The position is local to the sofa, as the figure is its child.
    EXPECT_EQ(figure->Object().LocalPosition(), (engine::Vec2{0.0f, 0.3f}));
    EXPECT_EQ(figure->Object().SortingOrder(), loungeSofa->Object().SortingOrder() + 4);
    // The skin name is the cat index plus one: index 14 wears "15".
    EXPECT_EQ(figure->anim->SkinName(), "15");  // strays keep their own skin
    ASSERT_TRUE(figure->notification->ActiveSelf());
    // The bubble is sorted relative to its own figure. With the sofa at order 10 the figure is at
    // 14 and the bubble at kBubbleOrder + 16.
    EXPECT_EQ(figure->notification->SortingOrder(), kBubbleOrder + figure->Object().SortingOrder() + 2);
    EXPECT_TRUE(loungeSofa->isHasCat);
    // The controller lists taken seats here; a single stray takes a single entry, tied to the
    // sofa.
    ASSERT_EQ(controller->putPosition.size(), 1u);
    EXPECT_EQ(controller->putPosition[0].item, loungeSofa);
    EXPECT_TRUE(controller->CheckHasCat(14));
}

TEST_F(WildCats, ALoneCandidateAlwaysTriesAndEachOfSeveralComesWithChance085) {
    SetGarden(AreaState::Unlock);
    // More seats than candidates, so a stray that stays away does so by chance and never for want
    // of a place.
    lounge.pieceSeats = 3;
    constexpr int kTries = 2000;
    strays.data = {StrayOnSofas("Patches", 14)};
    for (int i = 0; i < 200; ++i) {
        Reset();
        ASSERT_TRUE(controller->CheckSpawnWildCat(AreaType::Main, kSofa, 0));
    }

    strays.data = {StrayOnSofas("Patches", 14), StrayOnSofas("Scruffy", 15)};
    std::map<int, int> came;
    int bothInDataOrder = 0;
    for (int i = 0; i < kTries; ++i) {
        Reset();
        const bool any = controller->CheckSpawnWildCat(AreaType::Main, kSofa, 0);
        // The return value has to agree with the list: true when at least one stray came, false
        // when both draws failed.
        EXPECT_EQ(any, !records().empty());
        for (int index : RecordIndexes()) ++came[index];
        bothInDataOrder += RecordIndexes() == std::vector<int>{14, 15};
        EXPECT_NE(RecordIndexes(), (std::vector<int>{15, 14})) << "the lounge keeps the data order";
    }
    for (int index : {14, 15}) {
        // The bounds are 0.85 plus and minus 0.03, that is 1640 to 1760 of 2000 tries, nearly four
        // standard deviations from the mean of 1700.
        EXPECT_GT(came[index], kTries * 0.82) << index;
        EXPECT_LT(came[index], kTries * 0.88) << index;
    }
    // Two independent draws both succeed with 0.85 * 0.85 = 0.7225, about 1445 of 2000. The bounds
    // of 1360 and 1520 would expose draws that depend on each other.
    EXPECT_GT(bothInDataOrder, kTries * 0.68);
    EXPECT_LT(bothInDataOrder, kTries * 0.76);
}

TEST_F(WildCats, TheGardenShufflesItsCandidates) {
    garden.pieceSeats = 2;
    strays.data = {StrayOnSofas("Patches", 14), StrayOnSofas("Scruffy", 15)};
    std::set<std::vector<int>> orders;
    for (int i = 0; i < 200; ++i) {
        Reset();
        controller->CheckSpawnWildCat(AreaType::Garden, kSofa, 0);
        // A round with a single arrival says nothing about order, so only full pairs are kept. The
        // garden is still locked here, which does not stop strays in the garden itself.
        if (records().size() == 2) orders.insert(RecordIndexes());
    }
    EXPECT_EQ(orders, (std::set<std::vector<int>>{{14, 15}, {15, 14}}));
}

TEST_F(WildCats, SeveralStraysShareAPieceSeatBySeatAndTakenIndexesStayAway) {
    SetGarden(AreaState::Unlock);
    lounge.pieceSeats = 2;
    strays.data = {StrayOnSofas("Patches", 14), StrayOnSofas("Scruffy", 15), StrayOnSofas("Shadow", 16),
                   StrayOnSofas("Pumpkin", 17)};
    // 15 is a house cat and 16 is a stray on the bedroom sofa already.
    AddCat(15, PlayerCatState::Full, 1000);
    // The values are cat index, seconds left, area, furniture type, variant and minigame.
    records().push_back({16, 500, AreaType::Bedroom, kSofa, 0, 1});
    std::map<int, int> came;
    for (int i = 0; i < 300; ++i) {
        // Keeps the bedroom stray, which was added first, and drops the newcomers of the last
        // round, as they are appended behind it.
        records().resize(1);
        controller->PutCat();
        controller->CheckSpawnWildCat(AreaType::Main, kSofa, 0);
        // Two figures on one seat would give the same position and merge in the set, making it
        // smaller than the number of newcomers.
        std::set<std::pair<float, float>> seats;
        std::vector<int> newcomers;
        for (const auto& r : records())
            if (r.areaType == AreaType::Main) newcomers.push_back(r.catIndex);
        for (const auto& [index, figure] : Shown())
            if (figure->Object().Parent() == &loungeSofa->Object()) seats.insert({figure->Object().LocalPosition().x, figure->Object().LocalPosition().y});
        EXPECT_EQ(seats.size(), newcomers.size()) << "one seat each";
        for (int index : newcomers) ++came[index];
    }
    EXPECT_EQ(came.count(15), 0u);
    EXPECT_EQ(came.count(16), 0u);
    // Only 14 and 17 are free to come. The floor of 200 in 300 is loose; it shows that the taken
    // indexes do not hold the others back.
    EXPECT_GT(came[14], 200);
    EXPECT_GT(came[17], 200);
    ASSERT_EQ(cats().size(), 1u);
}

TEST_F(WildCats, TheSandYardCallsItsOwnStraysOnePerFreeSeat) {
    garden.pieceType = static_cast<int>(GardenItemType::Big);
    garden.pieceIndex = CatController::kSandYardVariant;
    // These strays come from a fixed list in Config. The test fills in no stray data of its own.
    const std::set<int> sandYard(Config::WildCatWhenOpenSandYard.begin(), Config::WildCatWhenOpenSandYard.end());
    struct Case {
        const char* name;
        int seats;
        int variant;
        int houseCat;  // -1: none
        size_t want;
    };
    // The wanted count is the smaller of the seats and the listed strays not living here. With
    // house cat 20 on the list, four seats get 4 - 1 = 3.
    const Case cases[] = {
        {"one seat: one of them", 1, CatController::kSandYardVariant, -1, 1},
        {"a seat each: all four", 4, CatController::kSandYardVariant, -1, 4},
        {"one of them lives here: never twice", 4, CatController::kSandYardVariant, 20, 3},
        {"another variant calls nobody", 4, 2, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The house cat added for one row would otherwise live on into the next.
        cats().clear();
        if (c.houseCat >= 0) AddCat(c.houseCat, PlayerCatState::Full, 1000);
        garden.pieceSeats = c.seats;
        garden.pieceIndex = c.variant;
        std::set<int> seen;
        for (int i = 0; i < 50; ++i) {
            Reset();
            EXPECT_EQ(controller->CheckSpawnWildCat(AreaType::Garden, garden.pieceType, c.variant), c.want > 0);
            // The count has to be exact in each of the 50 rounds, so there is no 0.85 draw per
            // stray here as there is on the sofa.
            ASSERT_EQ(records().size(), c.want);
            for (const auto& r : records()) {
                EXPECT_EQ(sandYard.count(r.catIndex), 1u) << r.catIndex;
                EXPECT_NE(r.catIndex, c.houseCat);
                seen.insert(r.catIndex);
            }
        }
        // With one seat the shuffle lets each of them be the one.
        if (c.want == 1) {
            // If the four are equally likely, a given one is passed over in all 50 rounds with a
            // chance of 0.75 to the 50th, less than one in a million.
            EXPECT_EQ(seen, sandYard);
        }
    }
}

// ---- the stay

TEST_F(WildCats, AStrayStaysNineHundredSecondsAndTheScreenFlashesWhenASeenOneLeaves) {
    strays.data = {StrayOnSofas("Patches", 14)};
    SetGarden(AreaState::Unlock);
    ASSERT_TRUE(controller->CheckSpawnWildCat(AreaType::Main, kSofa, 0));
    const double before = controller->timeShowFlash;
    // 900 - 899 leaves 1, and the stray is still seated; the next call is the one that ends the
    // stay.
    for (int s = 0; s < 899; ++s) controller->UpdateWildCat();
    ASSERT_EQ(records().size(), 1u);
    EXPECT_EQ(records()[0].timeCount, 1);
    EXPECT_EQ(Shown().size(), 1u);

    controller->UpdateWildCat();
    EXPECT_TRUE(records().empty());
    EXPECT_TRUE(Shown().empty());
    EXPECT_FALSE(controller->CheckHasCat(14));
    // A flash is recognised by its stored time having moved on from the value read before the stay
    // ran out.
    EXPECT_NE(controller->timeShowFlash, before);

    // Unseen (its area is not on screen), it leaves without a flash.
    controller->timeShowFlash = -100;
    // One second left in the bedroom while the lounge is on screen. The flash time was set to -100
    // as a marker, so any flash would overwrite it.
    records().push_back({15, 1, AreaType::Bedroom, kSofa, 0, 1});
    controller->PutCat();
    controller->UpdateWildCat();
    EXPECT_TRUE(records().empty());
    EXPECT_EQ(controller->timeShowFlash, -100);
}

TEST_F(WildCats, WhenSeveralLeaveInOneSecondTheOthersStayAndAgeOnce) {
    // The one that stays stands between two that leave. Removing records during the pass must
    // neither skip it nor age it twice: 5 has to become 4.
    records() = {{14, 1, AreaType::Main, kSofa, 0, 1}, {15, 5, AreaType::Main, kSofa, 0, 1}, {16, 1, AreaType::Bedroom, kSofa, 0, 2}};
    controller->UpdateWildCat();
    ASSERT_EQ(records().size(), 1u);
    EXPECT_EQ(records()[0].catIndex, 15);
    EXPECT_EQ(records()[0].timeCount, 4);
    // The one left takes the seat again at the re-placement.
    EXPECT_EQ(Shown().count(15), 1u);
}

TEST_F(WildCats, SavedStraysAreSeatedAgainBeforeTheHouseCats) {
    t.game().Init();
    SetGarden(AreaState::Unlock);
    records() = {{14, 300, AreaType::Main, kSofa, 0, 5}, {15, 200, AreaType::Bedroom, kSofa, 0, 7},
                 {16, 100, AreaType::Rooftop, kSofa, 0, 1}};
    ASSERT_TRUE(game().SaveLocalData());
    GameManager& loaded = t.Reopen();
    loaded.Init();
    // Sets the area on screen, which decides visibility: the lounge stray is shown and the bedroom
    // one is seated but hidden.
    loaded.areaType = AreaType::Main;
    ASSERT_EQ(RecordIndexes(), (std::vector<int>{14, 15, 16}));

    // Added after the reload, so the house cat competes with the saved strays for the same seat
    // and the order of placement becomes visible.
    AddCat(3, PlayerCatState::Full, 1000);
    controller->PutCat();
    // The strays took their seats first.
    ASSERT_FALSE(controller->putPosition.empty());
    EXPECT_EQ(controller->putPosition[0].item, loungeSofa);
    EXPECT_EQ(controller->putPosition[0].position, (engine::Vec2{0.0f, 0.3f}));
    const auto shown = Shown();
    ASSERT_EQ(shown.count(14), 1u);
    EXPECT_EQ(shown.at(14)->Object().Parent(), &loungeSofa->Object());
    // The bedroom is not on screen: seated there, but hidden.
    const WildCat* inBedroom = controller->FindWildCatFigure(15);
    ASSERT_NE(inBedroom, nullptr);
    EXPECT_EQ(inBedroom->Object().Parent(), &bedroomSofa->Object());
    EXPECT_FALSE(inBedroom->Object().ActiveSelf());
    // No seat on the rooftop: not shown, but it keeps its stay.
    EXPECT_EQ(shown.count(16), 0u);
    // Finding no seat hides a stray but does not end its stay, so the rooftop record is still in
    // the list.
    EXPECT_EQ(records().size(), 3u);
    // Re-placing again gives the same seats.
    controller->PutCat();
    EXPECT_EQ(Shown().at(14)->Object().LocalPosition(), (engine::Vec2{0.0f, 0.3f}));
}

// ---- adoption and leaving

TEST_F(WildCats, AWonMinigameMakesTheStrayAHouseCatWithItsIndex) {
    records() = {{14, 300, AreaType::Main, kSofa, 0, 5}, {15, 300, AreaType::Main, kSofa, 0, 2}};
    lounge.pieceSeats = 2;
    controller->PutCat();
    // The stray is matched by its index: its record goes, and a house cat with the same index
    // takes its place.
    controller->UnlockWildCat({"Patches", 14});

    EXPECT_EQ(RecordIndexes(), std::vector<int>{15});
    ASSERT_EQ(cats().size(), 1u);
    const PlayerCat& cat = cats()[0];
    EXPECT_EQ(cat.catIndex, 14);
    EXPECT_EQ(cat.state, PlayerCatState::Full);
    EXPECT_EQ(cat.timeCount, Config::BaseFirstTimeBuy);
    EXPECT_EQ(cat.game.timeCounts, (std::vector<int>(3, Config::BaseTimePlayMiniGame)));
    ASSERT_EQ(cat.game.miniGameIndexs.size(), 3u);
    // A set drops repeats, so a size of 3 means that the three games offered all differ.
    EXPECT_EQ(std::set<int>(cat.game.miniGameIndexs.begin(), cat.game.miniGameIndexs.end()).size(), 3u);
    // Now a house cat's figure in the stray's skin.
    EXPECT_EQ(Shown().count(14), 0u);
    const Cat* figure = controller->FindFigure(14);
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(figure->anim->SkinName(), "15");

    // The frame reports twice; the second report changes nothing.
    controller->UnlockWildCat({"Patches", 14});
    // With record 14 already gone, neither call may add a second cat 14 or take stray 15 away
    // instead.
    controller->ClearWildCat({"Patches", 14});
    EXPECT_EQ(cats().size(), 1u);
    EXPECT_EQ(RecordIndexes(), std::vector<int>{15});
}

TEST_F(WildCats, ALostMinigameSendsOnlyThatStrayAway) {
    records() = {{14, 300, AreaType::Main, kSofa, 0, 5}, {15, 300, AreaType::Garden, kSofa, 0, 2}};
    controller->PutCat();
    ASSERT_EQ(Shown().count(14), 1u);
    controller->ClearWildCat({"Patches", 14});
    EXPECT_EQ(RecordIndexes(), std::vector<int>{15});
    EXPECT_EQ(Shown().count(14), 0u);
    EXPECT_TRUE(cats().empty());
    // An index that nobody has is ignored, and the remaining stray keeps its record.
    controller->ClearWildCat({"Nobody", 40});
    EXPECT_EQ(RecordIndexes(), std::vector<int>{15});
}

TEST_F(WildCats, StraysNotInTheHouseAreListedInDataOrder) {
    strays.data = {StrayOnSofas("Patches", 14), StrayOnSofas("Scruffy", 15), StrayOnSofas("Shadow", 16),
                   StrayOnSofas("Pumpkin", 17)};
    AddCat(15, PlayerCatState::Full, 1000);
    records().push_back({17, 300, AreaType::Main, kSofa, 0, 5});
    std::vector<int> listed;
    for (const WildCatInfo& info : controller->GetNotHasWildCat()) listed.push_back(info.index);
    // 15 lives in the house and 17 is staying as a stray, so 14 and 16 are left, still in data
    // order.
    EXPECT_EQ(listed, (std::vector<int>{14, 16}));
    // A house cat that walks away may come back as a stray.
    cats().clear();
    listed.clear();
    for (const WildCatInfo& info : controller->GetNotHasWildCat()) listed.push_back(info.index);
    EXPECT_EQ(listed, (std::vector<int>{14, 15, 16}));
}

// ---- the figure

TEST_F(WildCats, ATapOffersTheStraysMinigameAfterAMoment) {
    records() = {{14, 300, AreaType::Main, kSofa, 0, 8}};
    controller->PutCat();
    WildCat* figure = controller->FindWildCatFigure(14);
    ASSERT_NE(figure, nullptr);
    // Taps the centre of the figure's collider and then waits 0.3 seconds, because the offer comes
    // with a delay. The blocked taps wait just as long, so a late offer would be caught.
    auto tap = [&] {
        TapScreen(world.Camera().WorldToScreen(figure->col->WorldCenter()));
        StepSeconds(0.3f);
    };
    UI::ins->isOnShowUI = true;
    tap();
    UI::ins->isOnShowUI = false;
    UIMoreLoves::ins->isOnShow = true;
    tap();
    UIMoreLoves::ins->isOnShow = false;
    EXPECT_FALSE(shownWildCat.has_value()) << "held back while a window is open";

    tap();
    ASSERT_TRUE(shownWildCat.has_value());
    // The event carries the whole record, including minigame 8, and not just the cat's index.
    EXPECT_EQ(*shownWildCat, records()[0]);
    EXPECT_FALSE(shownCatIndex.has_value()) << "not the house cats' choice";
}

}  // namespace
}  // namespace catnook
