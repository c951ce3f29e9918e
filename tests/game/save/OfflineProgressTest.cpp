/*
 * Checks how a saved house is aged for the time the game was closed. ElapsedSeconds turns two
 * clock readings into whole seconds, and the direct tests hand such seconds to UpdateBowls,
 * UpdateCat and AgeGuests one step at a time. The OfflineRun fixture then sends a new player's
 * state and a set of callback sources through Run, which ages bowls, cats and guests and may add
 * new arrivals. Tests that predict a random choice share the global engine::Random with Run, so
 * they seed it, make the same draws in the same order, and seed it again before the call.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <set>
#include <stdexcept>
#include <vector>

#include "engine/core/Random.h"
#include "engine/time/Clock.h"
#include "game/common/Config.h"
#include "game/save/OfflineProgress.h"
#include "game/save/PlayerState.h"
#include "support/LogLines.h"
#include "support/TestSave.h"

namespace {

using namespace catnook;
using std::chrono::seconds;
using testing_support::FixedNow;
using testing_support::LogLines;
using testing_support::TestSave;

constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();

// Food 0 keeps a cat full for 2000 s, food 1 for 4000 s.
std::vector<int> TwoFoods() { return {2000, 4000}; }

// The three cooldowns are a running one, one already below zero and a long one, which lets the Run
// tests see that zero is no floor for them. The catIndex is the same for each cat built here, so
// tests tell cats apart by their position in the list.
PlayerCat CatIn(PlayerCatState state, int timeCount, int foodIndex = 0, int putIndex = 0) {
    PlayerCat cat;
    cat.catIndex = 4;
    cat.state = state;
    cat.timeCount = timeCount;
    cat.foodIndex = foodIndex;
    cat.putIndex = putIndex;
    cat.game.timeCounts = {480, -20, 10800};
    return cat;
}

// The slot goes into putIndex, the number a cat's own putIndex refers to. Tests keep it equal to
// the bowl's position in its list. The timeExistFood value is the time left in seconds, not the
// age of the food.
FoodInMapItem BowlWithFood(int timeExistFood, int foodCount = 3, int slot = 0) {
    return {true, true, 1, 0, slot, foodCount, timeExistFood};
}

// Fractions are cut toward zero on both sides: -1900 ms gives -1, where rounding down would give
// -2. A hundred years of 365 days is 3,153,600,000 s, past the int maximum of 2,147,483,647, so
// the result is held at the limit instead of wrapping, and likewise below zero.
TEST(OfflineProgressElapsed, WholeSecondsTowardZeroWithinInt) {
    using std::chrono::milliseconds;
    using std::chrono::hours;
    const struct {
        std::chrono::system_clock::duration away;
        int expected;
    } cases[] = {
        {seconds(0), 0},
        {milliseconds(1900), 1},
        {milliseconds(-1900), -1},
        {hours(6), 21600},
        {hours(24 * 365 * 100), kMax},
        {-hours(24 * 365 * 100), kMin},
    };
    for (const auto& c : cases)
        EXPECT_EQ(OfflineProgress::ElapsedSeconds(FixedNow(), FixedNow() + c.away), c.expected)
            << std::chrono::duration_cast<milliseconds>(c.away).count() << " ms";
}

// Food is gone once its remaining time is zero or less, but the number keeps falling: 100 - 5000 =
// -4900. For -5 and kMax the true difference lies below kMin, so it is held there. Without a bowl
// or without food nothing is counted, and 300 stays 300 after 1000 s.
TEST(OfflineProgressBowls, FoodGoesOffButThePortionsStay) {
    const struct {
        FoodInMapItem bowl;
        int seconds;
        int timeExistFood;
        bool isHasFood;
    } cases[] = {
        {BowlWithFood(9000), 100, 8900, true},
        {BowlWithFood(100), 99, 1, true},
        {BowlWithFood(100), 100, 0, false},
        {BowlWithFood(100), 5000, -4900, false},
        // At its limit already: S = 0 still takes the food away.
        {BowlWithFood(0), 0, 0, false},
        {BowlWithFood(-5), kMax, kMin, false},
        // An empty bowl and an empty slot keep their numbers.
        {{true, false, 1, 0, 0, 0, 300}, 1000, 300, false},
        {{false, true, 0, 0, 0, 3, 300}, 1000, 300, true},
    };
    for (const auto& c : cases) {
        std::vector<FoodInMapItem> bowls{c.bowl};
        OfflineProgress::UpdateBowls(bowls, c.seconds);
        EXPECT_EQ(bowls[0].timeExistFood, c.timeExistFood) << c.bowl.timeExistFood << " after " << c.seconds;
        EXPECT_EQ(bowls[0].isHasFood, c.isHasFood) << c.bowl.timeExistFood << " after " << c.seconds;
        // The bowl was copied into the list, so c.bowl still holds the count from before the
        // update. Spoiling must not change it.
        EXPECT_EQ(bowls[0].foodCount, c.bowl.foodCount);
    }
}

// Full carries what it overran into the 10800 units of Hungry: 600 s are 120 units, 100 - 120 =
// -20, and -20 + 10800 = 10780. The carried part still runs at 5 s a unit, so a full cat with 100
// left needs (100 + 10800) * 5 = 54500 s to reach WaitToWalkAway, while a cat that starts out
// Hungry spends 10 s on each unit.
TEST(OfflineProgressCats, EachStateAgesAtItsOwnRate) {
    using S = PlayerCatState;
    const std::vector<int> foods = TwoFoods();
    // After a meal the remainder is taken from the food's full time: (1300 - 300) / 5 = 200, so
    // 2000 becomes 1800, or 4000 becomes 3800 with food 1. Time used up exactly leaves such a cat
    // Full at 0, and 5 s more make it Hungry at 10799, whereas a cat that was Full from the start
    // turns Hungry at 0. For -50 and kMax the remainder is kMax + 50, which does not fit in int.
    const struct {
        PlayerCatState state;
        int timeCount;
        int seconds;
        PlayerCatState expectedState;
        // Entering WaitToWalkAway sets 1200 whatever the overrun was, so a long absence gives the
        // same value as one that just reaches the limit.
        int expectedTime;
        int foodIndex = 0;
    } cases[] = {
        // Full: one unit per 5 s, cut toward zero.
        {S::Full, 1000, 4999, S::Full, 1},
        {S::Full, 1000, 5000, S::Hungry, 10800},
        {S::Full, 1000, 5004, S::Hungry, 10800},
        {S::Full, 100, 600, S::Hungry, 10780},
        {S::Full, 0, 0, S::Hungry, 10800},
        {S::Full, 100, (100 + 10800) * 5 - 5, S::Hungry, 1},
        {S::Full, 100, (100 + 10800) * 5, S::WaitToWalkAway, 1200},
        {S::Full, 100, kMax, S::WaitToWalkAway, 1200},
        // Hungry: one unit per 10 s.
        {S::Hungry, 100, 999, S::Hungry, 1},
        {S::Hungry, 100, 1000, S::WaitToWalkAway, 1200},
        {S::Hungry, 50, 600, S::WaitToWalkAway, 1200},
        {S::Hungry, 0, 0, S::WaitToWalkAway, 1200},
        // Eating: one a second; once the meal is over the rest counts as full time.
        {S::Eating, 300, 299, S::Eating, 1},
        {S::Eating, 300, 300, S::Full, 2000},
        {S::Eating, 300, 304, S::Full, 2000},
        {S::Eating, 300, 1300, S::Full, 1800},
        {S::Eating, 300, 1300, S::Full, 3800, 1},
        {S::Eating, 300, 300 + 2000 * 5, S::Full, 0},
        {S::Eating, 300, 300 + 2000 * 5 + 5, S::Hungry, 10799},
        {S::Eating, 300, 300 + (2000 + 10800) * 5, S::WaitToWalkAway, 1200},
        {S::Eating, -50, kMax, S::WaitToWalkAway, 1200},
        // Nobody walks away while the game is closed.
        {S::WaitToWalkAway, 700, 1000000, S::WaitToWalkAway, 700},
        {S::WaitToWalkAway, 0, 0, S::WaitToWalkAway, 0},
    };
    for (const auto& c : cases) {
        PlayerCat cat = CatIn(c.state, c.timeCount, c.foodIndex);
        // An eating cat takes its portion from the bowl at its putIndex when the meal ends. CatIn
        // defaults that to 0, so one bowl in slot 0 serves these cases.
        std::vector<FoodInMapItem> bowls{BowlWithFood(9000)};
        OfflineProgress::UpdateCat(cat, c.seconds, foods, bowls);
        EXPECT_EQ(cat.state, c.expectedState) << static_cast<int>(c.state) << " " << c.timeCount << " after " << c.seconds;
        EXPECT_EQ(cat.timeCount, c.expectedTime) << static_cast<int>(c.state) << " " << c.timeCount << " after " << c.seconds;
    }
}

// The portion is taken when the meal ends, not when it starts: 300 s finish a meal of 300, while
// 299 s leave one second of it. Taking the last portion also clears isHasFood. The cat's putIndex
// is 1, so the bowl in slot 0 has to come out unchanged.
TEST(OfflineProgressCats, AMealThatEndedTakesAPortionFromItsBowl) {
    const std::vector<int> foods = TwoFoods();
    const struct {
        int foodCount;
        int seconds;
        int expectedCount;
        bool isHasFood;
    } cases[] = {
        {3, 300, 2, true},
        {1, 300, 0, false},
        // Still eating: the bowl is untouched.
        {1, 299, 1, true},
    };
    for (const auto& c : cases) {
        std::vector<FoodInMapItem> bowls{BowlWithFood(9000, 3, 0), BowlWithFood(9000, c.foodCount, 1)};
        PlayerCat cat = CatIn(PlayerCatState::Eating, 300, 0, 1);
        OfflineProgress::UpdateCat(cat, c.seconds, foods, bowls);
        EXPECT_EQ(bowls[1].foodCount, c.expectedCount) << c.foodCount << " after " << c.seconds;
        EXPECT_EQ(bowls[1].isHasFood, c.isHasFood) << c.foodCount << " after " << c.seconds;
        EXPECT_EQ(bowls[0], BowlWithFood(9000, 3, 0));
    }
}

// The cat eats food 9 from a list of two, in slot 11 of a house with one bowl. Its meal ends after
// exactly 10 s, so no full time is used up and timeCount shows the fallback as it was set.
TEST(OfflineProgressCats, AnUnknownFoodOrBowlSlotIsLoggedNotFatal) {
    const std::vector<int> foods = TwoFoods();
    LogLines log;
    std::vector<FoodInMapItem> bowls{BowlWithFood(9000)};
    PlayerCat cat = CatIn(PlayerCatState::Eating, 10, 9, 11);
    OfflineProgress::UpdateCat(cat, 10, foods, bowls);
    EXPECT_EQ(cat.state, PlayerCatState::Full);
    EXPECT_EQ(cat.timeCount, Config::BaseFirstTimeBuy);
    EXPECT_TRUE(log.HasError("unknown food 9"));
    EXPECT_TRUE(log.HasError("missing bowl slot 11"));
    // With no bowl in slot 11, no other bowl may lose a portion in its place.
    EXPECT_EQ(bowls[0], BowlWithFood(9000));

    // No food data at all (a manager without a scene): the same stand-in time.
    PlayerCat other = CatIn(PlayerCatState::Eating, 10, 0, 0);
    OfflineProgress::UpdateCat(other, 10, {}, bowls);
    EXPECT_EQ(other.timeCount, Config::BaseFirstTimeBuy);
    // Slot 0 does exist for this cat, so the portion is taken, 3 to 2, even though its food is
    // unknown.
    EXPECT_EQ(bowls[0].foodCount, 2);
}

TEST(OfflineProgressCats, AStateOutsideTheEnumIsOutOfRange) {
    PlayerCat cat = CatIn(static_cast<PlayerCatState>(7), 100);
    std::vector<FoodInMapItem> bowls;
    try {
        OfflineProgress::UpdateCat(cat, 10, {}, bowls);
        // FAIL returns from the test body, so the check after the catch block runs only when the
        // exception was thrown.
        FAIL() << "no error for state 7";
    } catch (const std::out_of_range& e) {
        // Searching backwards from position 0 can match only at the very start, which makes this a
        // prefix check on the message.
        EXPECT_EQ(std::string(e.what()).rfind("state", 0), 0u) << e.what();
    }
    // The state has to be rejected before the count is written, so a caller that catches the error
    // still has the old cat.
    EXPECT_EQ(cat.timeCount, 100);
}

// A guest leaves when the time left reaches zero, not just below it: after 100 s, 101 stays with 1
// and 100 goes. Those who stay keep their order. The neighbouring entries that leave together
// would expose a loop that skips the element after a removed one.
TEST(OfflineProgressGuests, EveryGuestAgesAndThoseWhoseTimeIsUpLeave) {
    const struct {
        std::vector<int> times;
        int seconds;
        std::vector<int> expected;
    } cases[] = {
        {{900, 100, 100, 50, 101}, 100, {800, 1}},
        {{0, 900, -3}, 0, {900}},
        {{900}, 899, {1}},
        {{900}, 900, {}},
        {{900, 20}, kMax, {}},
        {{}, 1000, {}},
    };
    for (const auto& c : cases) {
        std::vector<PlayerVisitorInfo> visitors;
        std::vector<PlayerWildCatInfo> wildCats;
        // Each time goes into a visitor and a wild cat, because both lists must age by the same
        // rule. The other fields are filler, with i keeping the entries distinct.
        for (size_t i = 0; i < c.times.size(); ++i) {
            visitors.push_back({static_cast<VisitorType>(i), c.times[i], AreaType::Main, true, 1, static_cast<int>(i)});
            wildCats.push_back({static_cast<int>(i), c.times[i], AreaType::Garden, 2, static_cast<int>(i), 0});
        }
        OfflineProgress::AgeGuests(visitors, c.seconds);
        OfflineProgress::AgeGuests(wildCats, c.seconds);
        std::vector<int> visitorTimes, wildCatTimes;
        for (const auto& v : visitors) visitorTimes.push_back(v.timeCount);
        for (const auto& w : wildCats) wildCatTimes.push_back(w.timeCount);
        EXPECT_EQ(visitorTimes, c.expected) << c.seconds;
        EXPECT_EQ(wildCatTimes, c.expected) << c.seconds;
    }
}

// A new player's house with a few seats for visitors, and sources whose
// calls are counted.
class OfflineRun : public ::testing::Test {
protected:
    // Visitors can use only sofas in the main area, and there are two, with itemIndex 1 and 2. The
    // visitor source returns whatever a test has put into arriving by the time of the call, and
    // counts the call, so a blocked draw can be told from a draw that found nobody.
    void SetUp() override {
        sources.checkHasStateForVisitor = [](AreaType area, int itemType, int, VisitorType) {
            return area == AreaType::Main && itemType == static_cast<int>(LoungeItemType::Sofa);
        };
        game = &t.StartNewPlayer();
        game->map.items[3] = {true, LoungeItemType::Sofa, 1, 3};
        game->map.items[4] = {true, LoungeItemType::Sofa, 2, 4};
        sources.foodFullTimes = TwoFoods();
        sources.getNoHasInMap = [this] {
            ++visitorDraws;
            return arriving;
        };
    }

    void UnlockGarden() { game->areas[static_cast<size_t>(AreaType::Garden)].state = AreaState::Unlock; }

    // Cats, bowls and guests in every state, for the whole-update checks.
    void FillHouse() {
        // Slot 2 holds a single portion and the eating cat has putIndex 2, so the end of its meal
        // empties that bowl. Each count here is above zero, which the test for an absence of no
        // length depends on.
        game->foodFloor.items[0] = BowlWithFood(5000);
        game->foodFloor.items[2] = BowlWithFood(9000, 1, 2);
        game->playerUnlockCat = {CatIn(PlayerCatState::Full, 3000), CatIn(PlayerCatState::Hungry, 500),
                                   CatIn(PlayerCatState::Eating, 300, 0, 2),
                                   CatIn(PlayerCatState::WaitToWalkAway, 600)};
        game->playerVisitorData.data = {{VisitorType::Bee, 900, AreaType::Main, true, 1, 1}};
        game->playerWildCatData.data = {{2, 500, AreaType::Garden, 2, 0, 1}};
    }

    // The game pointer refers to the state returned by this object, so it must outlive each use of
    // the pointer.
    TestSave t;
    PlayerState* game = nullptr;
    // SetUp assigns no getNotHasWildCat; the wild cat tests set their own.
    OfflineProgress::Sources sources;
    std::vector<VisitorType> arriving;
    // Counts calls to the source, not visitors.
    int visitorDraws = 0;
};

TEST_F(OfflineRun, SixHoursAwayAgeTheWholeHouse) {
    FillHouse();
    OfflineProgress::Run(*game, 6 * 3600, sources);

    EXPECT_FALSE(game->foodFloor.items[0].isHasFood);
    EXPECT_EQ(game->foodFloor.items[0].timeExistFood, 5000 - 21600);
    // The eating cat finished its meal from bowl 2, the last portion.
    EXPECT_EQ(game->foodFloor.items[2].foodCount, 0);
    // This bowl would also go off by itself after 9000 s, so the portion count is what proves the
    // meal: spoiling leaves foodCount as it was.
    EXPECT_FALSE(game->foodFloor.items[2].isHasFood);

    const auto& cats = game->playerUnlockCat;
    ASSERT_EQ(cats.size(), 4u);
    EXPECT_EQ(cats[0].state, PlayerCatState::Hungry);
    // 21600 s are 4320 units of full time: 3000 - 4320 = -1320, which leaves 9480 of the hungry
    // time.
    EXPECT_EQ(cats[0].timeCount, 3000 - 4320 + 10800);
    EXPECT_EQ(cats[1].state, PlayerCatState::WaitToWalkAway);
    // At 10 s a unit the absence is worth 2160, more than the 500 left, and the overrun is
    // dropped.
    EXPECT_EQ(cats[1].timeCount, 1200);
    EXPECT_EQ(cats[2].state, PlayerCatState::Hungry);
    // The meal uses the first 300 s. The other 21300 s are 4260 units, so 2000 - 4260 + 10800 =
    // 8540.
    EXPECT_EQ(cats[2].timeCount, 2000 - (21600 - 300) / 5 + 10800);
    EXPECT_EQ(cats[3].state, PlayerCatState::WaitToWalkAway);
    EXPECT_EQ(cats[3].timeCount, 600);
    // Cooldowns lose plain seconds whatever state the cat is in, without the 5 s or 10 s units:
    // 480 becomes -21120.
    for (const PlayerCat& cat : cats) EXPECT_EQ(cat.game.timeCounts, (std::vector<int>{480 - 21600, -20 - 21600, 10800 - 21600}));

    EXPECT_TRUE(game->playerVisitorData.data.empty());
    EXPECT_TRUE(game->playerWildCatData.data.empty());
    // The garden is locked: nobody new.
    EXPECT_EQ(visitorDraws, 0);
}

// Taking 10 from kMin + 5 would pass the lower end of int, so the result stops at kMin, while 0
// simply becomes -10.
TEST_F(OfflineRun, CooldownsHaveNoLowerBoundButStayWithinInt) {
    FillHouse();
    game->playerUnlockCat[0].game.timeCounts = {kMin + 5, 0, 100};
    OfflineProgress::Run(*game, 10, sources);
    EXPECT_EQ(game->playerUnlockCat[0].game.timeCounts, (std::vector<int>{kMin, -10, 90}));
}

// A negative absence is treated as zero seconds and logged; zero itself is not logged. Negating
// kMin does not fit in int, so it needs handling without a sign flip. The passes share one house,
// which works because each must leave it unchanged. The garden is open and a rabbit is waiting,
// yet zero seconds are too few for arrivals.
TEST_F(OfflineRun, TimeThatRanBackwardsCountsAsNone) {
    FillHouse();
    UnlockGarden();
    arriving = {VisitorType::Rabbit};
    const PlayerState& g = *game;
    // These are copies; g refers to the live state that Run works on.
    const auto bowls = g.foodFloor.items;
    const auto cats = g.playerUnlockCat;
    const auto visitors = g.playerVisitorData.data;
    const auto wildCats = g.playerWildCatData.data;
    // Nothing in the house is at its limit, so no time at all changes nothing.
    for (int back : {0, -1, -5000, kMin}) {
        LogLines log;
        OfflineProgress::Run(*game, back, sources);
        EXPECT_EQ(g.foodFloor.items, bowls) << back;
        EXPECT_EQ(g.playerUnlockCat, cats) << back;
        EXPECT_EQ(g.playerVisitorData.data, visitors) << back;
        EXPECT_EQ(g.playerWildCatData.data, wildCats) << back;
        EXPECT_EQ(log.HasInfo("the clock went back"), back < 0) << back;
    }
    EXPECT_EQ(visitorDraws, 0);
}

// The bad cat stands last, so throwing only when its turn comes would leave the bowls and the
// earlier cats already aged. Run has to check the states before its first write, or a caught error
// would leave a half-updated house behind.
TEST_F(OfflineRun, AnUnknownCatStateStopsTheUpdateBeforeAnythingChanges) {
    FillHouse();
    game->playerUnlockCat.push_back(CatIn(static_cast<PlayerCatState>(4), 100));
    const auto bowls = game->foodFloor.items;
    const auto cats = game->playerUnlockCat;
    const auto visitors = game->playerVisitorData.data;
    EXPECT_THROW(OfflineProgress::Run(*game, 6 * 3600, sources), std::out_of_range);
    EXPECT_EQ(game->foodFloor.items, bowls);
    EXPECT_EQ(game->playerUnlockCat, cats);
    EXPECT_EQ(game->playerVisitorData.data, visitors);
}

// The limit is inclusive: 899 s bring nobody, 900 s do. A new visitor starts with 900 s and is
// still there after a run of 900 s, so Run must age the guests it has before it adds new ones. In
// the other order 900 - 900 = 0 would remove the arrival at once.
TEST_F(OfflineRun, ArrivalsNeedTheGardenAndAQuarterHourAway) {
    arriving = {VisitorType::Rabbit};
    const struct {
        bool garden;
        int seconds;
        size_t visitors;
    } cases[] = {
        {false, kMax, 0},
        {true, 899, 0},
        {true, 900, 1},
    };
    for (const auto& c : cases) {
        game->playerVisitorData.data.clear();
        game->areas[static_cast<size_t>(AreaType::Garden)].state = c.garden ? AreaState::Unlock : AreaState::Lock;
        visitorDraws = 0;
        OfflineProgress::Run(*game, c.seconds, sources);
        EXPECT_EQ(game->playerVisitorData.data.size(), c.visitors) << c.garden << " " << c.seconds;
        // The source is asked once per Run, and not at all when the garden or the absence rules
        // arrivals out.
        EXPECT_EQ(visitorDraws, c.visitors > 0 ? 1 : 0) << c.garden << " " << c.seconds;
    }
}

// Even the longest absence counts as one round of arrivals. Places are given in the order of the
// list: Rabbit gets the sofa with itemIndex 1, Bee the one with 2, and Swan is dropped.
TEST_F(OfflineRun, VisitorsTakeTheFirstFreePlaceOnceWhateverTheAbsence) {
    UnlockGarden();
    arriving = {VisitorType::Rabbit, VisitorType::Bee, VisitorType::Swan};
    OfflineProgress::Run(*game, kMax, sources);
    const auto& visitors = game->playerVisitorData.data;
    // Two sofas: the third visitor finds no place.
    ASSERT_EQ(visitors.size(), 2u);
    // The full 900 s remain although kMax seconds went by, because the absence is not charged to
    // those who arrive at its end.
    EXPECT_EQ(visitors[0], (PlayerVisitorInfo{VisitorType::Rabbit, 900, AreaType::Main, true,
                                              static_cast<int>(LoungeItemType::Sofa), 1, false, false}));
    EXPECT_EQ(visitors[1].type, VisitorType::Bee);
    EXPECT_EQ(visitors[1].itemIndex, 2);
    EXPECT_EQ(visitorDraws, 1);
}

TEST_F(OfflineRun, AMonkeyMostlyWaitsAtTheDoor) {
    UnlockGarden();
    arriving = {VisitorType::Monkey};
    int atDoor = 0, onSofa = 0;
    for (uint64_t seed = 1; seed <= 20; ++seed) {
        engine::Random::Instance().Seed(seed);
        // Reads the number that Run will draw first; seeding again replays it. A new random draw
        // in Run ahead of the monkey's choice would break this prediction.
        const bool expectAtDoor = engine::Random::Instance().Value() < OfflineProgress::kMonkeyAtDoorChance;
        engine::Random::Instance().Seed(seed);
        game->playerVisitorData.data.clear();
        OfflineProgress::Run(*game, 900, sources);
        ASSERT_EQ(game->playerVisitorData.data.size(), 1u) << seed;
        const PlayerVisitorInfo& monkey = game->playerVisitorData.data[0];
        EXPECT_EQ(monkey.type, VisitorType::Monkey);
        EXPECT_EQ(monkey.timeCount, Config::VisitorTime);
        EXPECT_EQ(monkey.areaType, AreaType::Main);
        EXPECT_EQ(monkey.isOnItem, !expectAtDoor) << seed;
        if (expectAtDoor) {
            // At the door the monkey has no seat, so itemType and itemIndex are 0 even though both
            // sofas are free.
            EXPECT_EQ(monkey, (PlayerVisitorInfo{VisitorType::Monkey, 900, AreaType::Main, false, 0, 0, false, false}));
            ++atDoor;
        } else {
            EXPECT_EQ(monkey.itemIndex, 1);
            ++onSofa;
        }
    }
    // Both outcomes must occur among the 20 seeds, or one branch above would go unchecked.
    EXPECT_GT(atDoor, 0);
    EXPECT_GT(onSofa, 0);
}

// Takes one list of liked pieces per area, in the order lounge, garden, bedroom, rooftop. A list
// left out means the cat likes nothing in that area.
OfflineProgress::WildCatChance WildCat(int index, float chance, std::vector<LoungeItemType> lounge, std::vector<GardenItemType> garden = {},
                    std::vector<BedroomItemType> bedroom = {}, std::vector<RooftopItemType> rooftop = {}) {
    return {index, chance, std::move(lounge), std::move(garden), std::move(bedroom), std::move(rooftop)};
}

TEST_F(OfflineRun, WildCatsSitOnlyOnFreePiecesTheyLike) {
    UnlockGarden();
    int wildCatDraws = 0;
    std::vector<OfflineProgress::WildCatChance> strays;
    // The capture is by reference, so strays can be filled after this assignment and the counter
    // read after each run.
    sources.getNotHasWildCat = [&] {
        ++wildCatDraws;
        return strays;
    };
    // Two sofas, one of them taken by a visitor: one free place.
    game->playerVisitorData.data = {{VisitorType::Bear, 2000, AreaType::Main, true,
                                       static_cast<int>(LoungeItemType::Sofa), 2}};
    strays = {WildCat(20, 1.0f, {LoungeItemType::Sofa}), WildCat(21, 1.0f, {LoungeItemType::Sofa}),
              WildCat(22, 0.0f, {LoungeItemType::Sofa}), WildCat(23, 1.0f, {})};
    // The bear keeps 2000 - 900 = 1100 s and so still holds the sofa with itemIndex 2. The place
    // cat 20 takes must count as taken within the same run, or cat 21 would sit on it too.
    OfflineProgress::Run(*game, 900, sources);
    const auto& wildCats = game->playerWildCatData.data;
    // The first takes the free sofa; the second finds it taken, the third
    // lost its chance and the fourth likes nothing.
    ASSERT_EQ(wildCats.size(), 1u);
    EXPECT_EQ(wildCats[0].catIndex, 20);
    EXPECT_EQ(wildCats[0].areaType, AreaType::Main);
    EXPECT_EQ(wildCats[0].itemType, static_cast<int>(LoungeItemType::Sofa));
    EXPECT_EQ(wildCats[0].itemIndex, 1);
    EXPECT_EQ(wildCats[0].timeCount, 900);
    EXPECT_EQ(wildCatDraws, 1);

    // Blocked with the visitors: a locked garden or a short absence.
    game->playerWildCatData.data.clear();
    game->areas[static_cast<size_t>(AreaType::Garden)].state = AreaState::Lock;
    OfflineProgress::Run(*game, kMax, sources);
    game->areas[static_cast<size_t>(AreaType::Garden)].state = AreaState::Unlock;
    OfflineProgress::Run(*game, 899, sources);
    EXPECT_TRUE(game->playerWildCatData.data.empty());
    // Still 1 from the first run: neither blocked run asked for wild cats.
    EXPECT_EQ(wildCatDraws, 1);
}

// Repeats the draws of Run outside it, in the same order: the chance to come, the place, the mini
// game. Adding, dropping or swapping a draw in Run changes what each seed gives and fails this
// test.
TEST_F(OfflineRun, AWildCatPicksAmongThePlacesOfEveryAreaWithTheSeededRandom) {
    UnlockGarden();
    game->garden.items[2] = {true, GardenItemType::GheDoi, 0, 2};
    game->bedroom.items[5] = {true, BedroomItemType::Bed, 2, 5};
    game->rooftop.items[1] = {true, RooftopItemType::Pool, 0, 1};
    // The second sofa covers two slots: two candidates.
    game->map.items[5] = {true, LoungeItemType::Sofa, 2, 4};
    // Candidates in the order Run numbers them: lounge, garden, bedroom, rooftop. The bedroom (4)
    // comes before the rooftop (3), so this is not the order of the area values. The wide sofa is
    // listed twice and so gets two chances in six.
    const std::vector<OfflineProgress::Temp> places{{0, static_cast<int>(LoungeItemType::Sofa), 1},
                                                {0, static_cast<int>(LoungeItemType::Sofa), 2},
                                                {0, static_cast<int>(LoungeItemType::Sofa), 2},
                                                {2, static_cast<int>(GardenItemType::GheDoi), 0},
                                                {4, static_cast<int>(BedroomItemType::Bed), 2},
                                                {3, static_cast<int>(RooftopItemType::Pool), 0}};
    sources.getNotHasWildCat = [] {
        return std::vector<OfflineProgress::WildCatChance>{WildCat(20, 0.999f, {LoungeItemType::Sofa}, {GardenItemType::GheDoi},
                                                {BedroomItemType::Bed}, {RooftopItemType::Pool})};
    };
    std::set<int> picked;
    for (uint64_t seed = 1; seed <= 30; ++seed) {
        auto& random = engine::Random::Instance();
        random.Seed(seed);
        const bool comes = random.Value() < 0.999f;
        // The result is used directly as an index, so the upper bound has to be left out: six
        // places give 0 to 5.
        const int pick = random.Range(0, static_cast<int>(places.size()));
        const int miniGame = Config::MiniGameForWildCat[static_cast<size_t>(random.Range(0, 7))];
        random.Seed(seed);
        game->playerWildCatData.data.clear();
        LogLines log;
        OfflineProgress::Run(*game, 3600, sources);
        // With a chance of 0.999 a seed can still turn the cat away, and then there is no place to
        // compare.
        if (!comes) {
            EXPECT_TRUE(game->playerWildCatData.data.empty()) << seed;
            continue;
        }
        ASSERT_EQ(game->playerWildCatData.data.size(), 1u) << seed;
        const OfflineProgress::Temp& place = places[static_cast<size_t>(pick)];
        EXPECT_EQ(game->playerWildCatData.data[0],
                  (PlayerWildCatInfo{20, 900, static_cast<AreaType>(place.areaType), place.itemType, place.itemIndex,
                                     miniGame}))
            << seed;
        EXPECT_TRUE(log.HasInfo("wild cat 20 takes place " + std::to_string(pick) + " of 6")) << seed;
        // Areas are collected, not places, so the three lounge entries count as one. The 30 seeds
        // together must reach all four areas.
        picked.insert(place.areaType);
    }
    // Every area had its turn.
    EXPECT_EQ(picked, (std::set<int>{0, 2, 3, 4}));
}

}  // namespace
