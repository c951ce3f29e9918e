/*
 * Checks the state a new player gets from Init, then what later steps add to it: the first
 * furniture and cat, the heart event and the chosen characters. A test that needs a second start
 * saves, calls Restart for a new manager on the same storage, and takes its reference from that
 * call. Listeners belong to one manager, so they are attached after Restart. The current manager
 * is also published through a static pointer, which a further test follows as managers come and
 * go.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string_view>

#include "game/common/Config.h"
#include "game/core/GameManager.h"
#include "game/save/NewPlayer.h"
#include "game/save/SaveKeys.h"
#include "support/LogLines.h"
#include "support/ScopedLogin.h"
#include "support/TestGame.h"

namespace {

using namespace catnook;
using testing_support::TestGame;

TEST(GameManagerNewPlayer, StartsAsTheNewPlayerTableSays) {
    TestGame t;
    GameManager& g = t.game();
    g.Init();

    EXPECT_EQ(t.storage().GetInt("IsFirstPlay"), 1);
    EXPECT_EQ(g.PlayerHeart(), 0);
    // The test clock stands still at FixedNow, so times can be compared exactly.
    EXPECT_EQ(g.LastTimeQuit(), testing_support::FixedNow());
    EXPECT_TRUE(g.IsSoundOn());
    EXPECT_TRUE(g.IsMusicOn());
    EXPECT_EQ(g.VideoCount(), 0);
    EXPECT_EQ(g.BentoIndex(), 0);
    EXPECT_FALSE(g.IsGotWeatherLove());
    EXPECT_FALSE(g.IsGotRewardTv());
    EXPECT_EQ(g.TimeConfigWeather(), testing_support::FixedNow());
    ASSERT_EQ(g.Weathers().size(), 5u);
    EXPECT_EQ(g.Weathers()[0], WeatherType::Sunny);
    for (int pattern : {g.PlayerCurFloorIndex(), g.PlayerCurWallIndex(), g.PlayerBedroomFloorIndex(),
                        g.PlayerBedroomWallIndex(), g.PlayerRooftopFloorIndex()})
        EXPECT_EQ(pattern, 0);
    EXPECT_EQ(g.PlayerUnlockFloors(), std::vector<int>{0});
    EXPECT_EQ(g.PlayerUnlockWalls(), std::vector<int>{0});
    EXPECT_EQ(g.PlayerUnlockBowl(), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_TRUE(g.PlayerUnlockCat().empty());
    EXPECT_TRUE(g.PlayerFoods().empty());

    const std::vector<PlayerArea> areas{{AreaType::Main, AreaState::Unlock},
                                        {AreaType::FoodFloor, AreaState::Unlock},
                                        {AreaType::Garden, AreaState::Lock},
                                        {AreaType::Rooftop, AreaState::Lock},
                                        {AreaType::Bedroom, AreaState::Lock}};
    EXPECT_EQ(g.Areas(), areas);

    ASSERT_EQ(g.Map().items.size(), static_cast<size_t>(testing_support::kLoungeSlots));
    // A new lounge is empty except for slot 20, which holds the staircase. The same piece has to
    // show up in the owned list as equipped, since the map and that list are kept separately.
    for (size_t slot = 0; slot < g.Map().items.size(); ++slot) {
        if (slot == 20)
            EXPECT_EQ(g.Map().items[slot], (LoungeMapItem{true, LoungeItemType::CauThang, 0, 20}));
        else
            EXPECT_FALSE(g.Map().items[slot].isHasItem) << slot;
    }
    EXPECT_EQ(g.LoungeItems(), (std::vector<PlayerLoungeItem>{{LoungeItemType::CauThang, 0, ItemState::Equipped}}));
    EXPECT_EQ(g.RooftopItems(), (std::vector<PlayerRooftopItem>{{RooftopItemType::Ten, 0, ItemState::Unlock}}));
    EXPECT_TRUE(g.GardenItems().empty());
    EXPECT_TRUE(g.BedroomItems().empty());
    EXPECT_TRUE(g.BowlFoodItems().empty());

    ASSERT_EQ(g.FoodFloor().items.size(), 11u);
    for (const FoodInMapItem& bowl : g.FoodFloor().items) EXPECT_FALSE(bowl.isHasBowl);
    EXPECT_EQ(g.Garden().items.size(), static_cast<size_t>(testing_support::kGardenSlots));
    EXPECT_EQ(g.Bedroom().items.size(), static_cast<size_t>(testing_support::kBedroomSlots));
    EXPECT_EQ(g.Rooftop().items.size(), static_cast<size_t>(testing_support::kRooftopSlots));
    for (const auto& slot : g.Garden().items) EXPECT_FALSE(slot.isHasItem);
    for (const auto& slot : g.Rooftop().items) EXPECT_FALSE(slot.isHasItem);

    EXPECT_TRUE(g.PlayerWildCatData().data.empty());
    EXPECT_TRUE(g.PlayerVisitorData().data.empty());
    EXPECT_EQ(g.bentoOpens, std::vector<int>{0});
    EXPECT_EQ(g.bentoConfig.foodIndex, (std::array<int, 3>{-1, -1, -1}));
    EXPECT_EQ(g.bentoConfig.year, 2024);
    EXPECT_EQ(g.bentoConfig.month, 6);
    EXPECT_FALSE(g.bentoConfig.isRewardLoveYet);
    EXPECT_EQ(g.TutorialCheck(), TutorialCheck{});
    // The tutorial record is written the moment it is set.
    EXPECT_EQ(t.storage().GetString("IsTutCheck"),
              R"({"isTutBento":false,"isTutGarden":false,"isTutBedroom":false,"isTutRooftop":false})");
    EXPECT_FALSE(g.isConfigCharacter);
}

TEST(GameManagerNewPlayer, InitLoadsWhenTheUserHasASave) {
    TestGame t;
    t.game().Init();
    t.game().PlayerHeart(77);
    ASSERT_TRUE(t.game().SaveLocalData());
    // The new manager starts without the old one's memory, so the 77 can come only from the save.
    // It also shows that Init chose to load instead of setting up a new player, whose hearts would
    // be 0.
    GameManager& again = t.Restart();
    again.Init();
    EXPECT_EQ(again.PlayerHeart(), 77);
}

TEST(GameManagerNewPlayer, OfflineUpdateRunsOnceOnEitherPath) {
    TestGame t;
    // Holds only if exactly one info line begins with the prefix and the expected text was logged
    // too. The rfind call with position 0 matches at the start of a line only, so a mention
    // further inside does not count.
    const auto runs = [](const testing_support::LogLines& log, std::string_view away) {
        return std::count_if(log.infos.begin(), log.infos.end(),
                             [](const std::string& line) { return line.rfind("OfflineProgress: ", 0) == 0; }) == 1 &&
               log.HasInfo(away);
    };
    {
        // This collector lives only for the new-player start, and the second start gets its own,
        // so each count covers a single Init.
        testing_support::LogLines log;
        t.Restart().Init();
        EXPECT_TRUE(runs(log, "OfflineProgress: 0 s away"));
    }
    t.game().SaveLocalData();
    // The clock moves after the save, so the next start finds 100 seconds between the saved moment
    // and now. On the first start the two are equal, which gives 0.
    engine::Clock::Instance().Advance(std::chrono::seconds(100));
    testing_support::LogLines log;
    t.Restart().Init();
    EXPECT_TRUE(runs(log, "OfflineProgress: 100 s away"));
}

// Init has to come first: it places the staircase, which therefore leads the owned list, and
// AddOnFirst appends its five pieces behind it.
TEST(GameManagerNewPlayer, EndOfTheFirstRunFurnishesAndGivesTheFirstCat) {
    TestGame t;
    GameManager& g = t.game();
    g.Init();
    g.AddOnFirst();
    g.AddFirstCat();

    const std::vector<PlayerLoungeItem> owned{{LoungeItemType::CauThang, 0, ItemState::Equipped},
                                              {LoungeItemType::BanChinh, 0, ItemState::Equipped},
                                              {LoungeItemType::Sofa, 1, ItemState::Equipped},
                                              {LoungeItemType::ThamCua, 2, ItemState::Equipped},
                                              {LoungeItemType::Cua, 0, ItemState::Equipped},
                                              {LoungeItemType::KeDeTiVi, 0, ItemState::Equipped}};
    EXPECT_EQ(g.LoungeItems(), owned);
    // The last field of a map item repeats its own slot number, so the sofa of index 1 in slot 17
    // reads 1, 17. A piece moved to another slot needs both changed.
    EXPECT_EQ(g.Map().items[13], (LoungeMapItem{true, LoungeItemType::BanChinh, 0, 13}));
    EXPECT_EQ(g.Map().items[17], (LoungeMapItem{true, LoungeItemType::Sofa, 1, 17}));
    EXPECT_EQ(g.Map().items[11], (LoungeMapItem{true, LoungeItemType::ThamCua, 2, 11}));
    EXPECT_EQ(g.Map().items[0], (LoungeMapItem{true, LoungeItemType::Cua, 0, 0}));
    EXPECT_EQ(g.Map().items[7], (LoungeMapItem{true, LoungeItemType::KeDeTiVi, 0, 7}));
    int filled = 0;
    // Each flag adds 0 or 1, so the sum is the number of occupied slots and would reveal a piece
    // that fills more than one.
    for (const auto& slot : g.Map().items) filled += slot.isHasItem;
    EXPECT_EQ(filled, 6);  // the five pieces and the staircase, one slot each

    ASSERT_EQ(g.PlayerUnlockCat().size(), 1u);
    const PlayerCat& cat = g.PlayerUnlockCat()[0];
    EXPECT_EQ(cat.catIndex, 1);
    EXPECT_EQ(cat.state, PlayerCatState::Hungry);
    EXPECT_EQ(cat.timeCount, 10800);
    EXPECT_EQ(cat.putIndex, 0);
    EXPECT_EQ(cat.foodIndex, 0);
    EXPECT_FALSE(cat.isKhoO);
    EXPECT_EQ(cat.game.timeCounts, (std::vector<int>{480, 480, 480}));
    ASSERT_EQ(cat.game.miniGameIndexs.size(), 3u);
    // The set drops duplicates, so a size of 3 means the three games differ. The test fixes only
    // that and the range 0 to 11, not which games are picked.
    std::set<int> distinct(cat.game.miniGameIndexs.begin(), cat.game.miniGameIndexs.end());
    EXPECT_EQ(distinct.size(), 3u);
    for (int game : distinct) EXPECT_TRUE(game >= 0 && game < 12) << game;
}

// The pointer follows the newest manager. When that one is destroyed the pointer becomes null and
// does not go back to the older manager, even though the older one is still alive in the TestGame.
TEST(GameManagerNewPlayer, PublishesItselfWhileItLives) {
    TestGame t;
    EXPECT_EQ(GameManager::ins, &t.game());
    t.Restart();
    EXPECT_EQ(GameManager::ins, &t.game());
    engine::Storage& storage = t.storage();
    {
        GameManager other(storage, testing_support::TestSettings());
        EXPECT_EQ(GameManager::ins, &other);
    }
    EXPECT_EQ(GameManager::ins, nullptr);
}

TEST(GameManagerNewPlayer, RefusesALoungeWithoutTheStaircaseSlot) {
    TestGame t;
    GameManager::Settings settings = testing_support::TestSettings();
    // Slots count from 0, so 20 of them end at index 19, one short of the staircase's slot 20. The
    // constructor throws instead of building a lounge without it.
    settings.loungeSlots = 20;
    EXPECT_THROW(GameManager(t.storage(), settings), std::invalid_argument);
}

TEST(GameManagerNewPlayer, HeartSetterRefreshesTheCounter) {
    TestGame t;
    std::vector<int> shown;
    GameManager& g = t.Restart();
    g.onHeartChanged.AddListener([&](int hearts) { shown.push_back(hearts); });
    // Init is not called here, so both reported values come from the setter alone, one event per
    // call and in call order.
    g.PlayerHeart(5);
    g.PlayerHeart(8);
    EXPECT_EQ(shown, (std::vector<int>{5, 8}));
}

TEST(GameManagerNewPlayer, ChoosingCharactersWritesBothKeysAndPostsOnlyWhenLoggedIn) {
    for (const bool loggedIn : {false, true}) {
        // The user name is appended to the keys on the device, as in "PlayerCharacterbob", while
        // the posted entries carry the bare key names.
        TestGame t("bob");
        const testing_support::ScopedLogin login(loggedIn);
        std::vector<std::pair<std::string, std::string>> posted;
        GameManager& g = t.Restart();
        // While logged out this listener must stay silent, which leaves the list empty.
        g.onPostEntries.AddListener([&](const GameManager::CloudEntries& entries) { posted = entries; });
        PlayerCharacterInfo info{{{"Ann", HumanType::Female, 1, 2}, {"Ben", HumanType::Male, 0, 1}}};
        g.PlayerCharacterInfo(info);

        EXPECT_TRUE(g.isConfigCharacter);
        EXPECT_EQ(t.storage().GetInt("IsConfigCharacterbob"), 1);
        // The text is compared exactly, so field order and number forms count as part of the save
        // format. Ann's {Female, 1, 2} becomes type 0, index 1 and skinColorIndex 2.
        const std::string json =
            R"({"characterInfos":[{"playerName":"Ann","type":0,"index":1,"skinColorIndex":2},)"
            R"({"playerName":"Ben","type":1,"index":0,"skinColorIndex":1}]})";
        EXPECT_EQ(t.storage().GetString("PlayerCharacterbob"), json);
        if (loggedIn) {
            EXPECT_EQ(posted, (std::vector<std::pair<std::string, std::string>>{{"IsConfigCharacter", "1"},
                                                                                {"PlayerCharacter", json}}));
        } else {
            EXPECT_TRUE(posted.empty());
        }
    }
}

}  // namespace
