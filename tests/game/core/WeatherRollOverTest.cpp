#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/automation/Script.h"
#include "engine/time/Clock.h"
#include "game/common/Config.h"
#include "game/core/GameManager.h"
#include "game/save/OfflineProgress.h"
#include "support/TestGame.h"

namespace catnook {
namespace {

using W = WeatherType;

const std::vector<WeatherType> kForecast{W::Sunny, W::Cloudy, W::Rainy, W::Snow, W::Cloudy};
const std::vector<int> kCatTimers{100, 200, 300};

// A player whose forecast was last rolled at a given local time, with that
// day's rewards taken and a house cat, saved; then a start at another time.
class WeatherRollOver : public ::testing::Test {
protected:
    static engine::Clock& Clock() { return engine::Clock::Instance(); }

    void SavedAt(const std::string& rolled, std::vector<WeatherType> forecast = kForecast) {
        Clock().Set(engine::ParseLocalTime(rolled));
        GameManager& g = t.game();
        g.InitData();
        g.Weathers(std::move(forecast));
        g.IsGotWeatherLove(true);
        g.IsGotRewardTv(true);
        g.VideoCount(7);
        PlayerCat cat;
        cat.game = {{-1, -1, -1}, kCatTimers};
        g.PlayerUnlockCat().push_back(cat);
        ASSERT_TRUE(g.SaveLocalData());
    }

    GameManager& StartAt(const std::string& now) {
        Clock().Set(engine::ParseLocalTime(now));
        GameManager& g = t.Restart();
        g.Init();
        return g;
    }

    testing_support::TestGame t;
};

// Nothing of the day moved: the forecast, the taken rewards, the counter.
void ExpectSameDay(const GameManager& g, const std::vector<WeatherType>& forecast, GameManager::TimePoint rolled) {
    EXPECT_EQ(g.Weathers(), forecast);
    EXPECT_EQ(g.TimeConfigWeather(), rolled);
    EXPECT_TRUE(g.IsGotWeatherLove());
    EXPECT_TRUE(g.IsGotRewardTv());
    EXPECT_EQ(g.VideoCount(), 7);
    EXPECT_EQ(g.PlayerUnlockCat().at(0).game.miniGameIndexs, (std::vector<int>{-1, -1, -1}));
}

struct RollCase {
    const char* name;
    const char* rolled;
    const char* now;
    int days;
};

TEST_F(WeatherRollOver, ShiftsTheForecastByTheCalendarDaysSinceTheLastRoll) {
    const RollCase cases[] = {
        {"later the same day", "2024-06-20 00:00:01", "2024-06-20 23:59:59", 0},
        {"just past midnight", "2024-06-20 23:59:59", "2024-06-21 00:00:00", 1},
        {"two days", "2024-06-20 08:00:00", "2024-06-22 07:00:00", 2},
        {"end of February", "2023-02-28 12:00:00", "2023-03-01 08:00:00", 1},
        {"end of February, leap year", "2024-02-28 12:00:00", "2024-03-01 08:00:00", 2},
        {"end of January", "2024-01-31 20:00:00", "2024-02-01 07:00:00", 1},
        {"new year", "2024-12-31 22:00:00", "2025-01-01 01:00:00", 1},
        {"five days", "2024-06-20 10:00:00", "2024-06-25 10:00:00", 5},
        {"a week", "2024-06-20 10:00:00", "2024-06-27 09:00:00", 7},
    };
    for (const RollCase& c : cases) {
        SCOPED_TRACE(c.name);
        SavedAt(c.rolled);
        const GameManager::TimePoint rolled = Clock().Now();
        const GameManager& g = StartAt(c.now);
        if (c.days == 0) {
            ExpectSameDay(g, kForecast, rolled);
            continue;
        }
        ASSERT_EQ(g.Weathers().size(), GameManager::kForecastDays);
        const size_t shift = std::min<size_t>(static_cast<size_t>(c.days), GameManager::kForecastDays);
        // What was still ahead moves to the front; new days follow.
        EXPECT_TRUE(std::equal(kForecast.begin() + static_cast<std::ptrdiff_t>(shift), kForecast.end(),
                               g.Weathers().begin()));
        EXPECT_EQ(g.TimeConfigWeather(), Clock().Now());
        EXPECT_FALSE(g.IsGotWeatherLove());
        EXPECT_FALSE(g.IsGotRewardTv());
        EXPECT_EQ(g.VideoCount(), 0);
        // Each house cat gets three new games; its timers run on, by the time away.
        const GameCat& cat = g.PlayerUnlockCat().at(0).game;
        ASSERT_EQ(cat.miniGameIndexs.size(), 3u);
        EXPECT_EQ(std::set<int>(cat.miniGameIndexs.begin(), cat.miniGameIndexs.end()).size(), 3u);
        for (int game : cat.miniGameIndexs) {
            const auto& allowed = Config::MiniGameForHouseCats;
            EXPECT_NE(std::find(allowed.begin(), allowed.end(), game), allowed.end()) << game;
        }
        const int away = OfflineProgress::ElapsedSeconds(rolled, Clock().Now());
        EXPECT_EQ(cat.timeCounts, (std::vector<int>{kCatTimers[0] - away, kCatTimers[1] - away, kCatTimers[2] - away}));
    }
}

TEST_F(WeatherRollOver, AClockTurnedBackKeepsTheLastRollAndPaysNothingTwice) {
    SavedAt("2024-06-20 10:00:00");
    const GameManager::TimePoint rolled = Clock().Now();

    // Two days back: the forecast and today's taken rewards stand.
    GameManager& back = StartAt("2024-06-18 09:00:00");
    ExpectSameDay(back, kForecast, rolled);
    ASSERT_TRUE(back.SaveLocalData());

    // The day of the roll again: still the same day.
    GameManager& again = StartAt("2024-06-20 18:00:00");
    ExpectSameDay(again, kForecast, rolled);
    ASSERT_TRUE(again.SaveLocalData());

    // The day after the roll: one new day, as if the clock had never moved.
    const GameManager& next = StartAt("2024-06-21 08:00:00");
    EXPECT_EQ(next.Weathers()[0], kForecast[1]);
    EXPECT_FALSE(next.IsGotWeatherLove());
}

TEST_F(WeatherRollOver, AForecastOfAnotherLengthIsFilledUpOrCut) {
    SavedAt("2024-06-20 10:00:00", {W::Snow, W::Rainy});
    const GameManager& shortOne = StartAt("2024-06-20 11:00:00");
    ASSERT_EQ(shortOne.Weathers().size(), GameManager::kForecastDays);
    EXPECT_EQ(shortOne.Weathers()[0], W::Snow);
    EXPECT_EQ(shortOne.Weathers()[1], W::Rainy);

    SavedAt("2024-06-20 10:00:00", {W::Snow, W::Rainy, W::Rainy, W::Rainy, W::Rainy, W::Sunny, W::Sunny});
    const GameManager& longOne = StartAt("2024-06-21 11:00:00");
    EXPECT_EQ(longOne.Weathers().size(), GameManager::kForecastDays);
    EXPECT_EQ(longOne.Weathers()[0], W::Rainy);  // cut to five, then rolled by one
    EXPECT_EQ(longOne.Weathers()[3], W::Rainy);

    // An empty one too: the game never runs without a today.
    SavedAt("2024-06-20 10:00:00", {});
    EXPECT_EQ(StartAt("2024-06-20 12:00:00").Weathers().size(), GameManager::kForecastDays);
}

TEST(WeatherNewPlayer, StartsSunnyWithNoRewardTakenWhateverCameBefore) {
    testing_support::TestGame t;
    GameManager& g = t.game();
    g.IsGotWeatherLove(true);
    g.IsGotRewardTv(true);
    g.InitWeather();
    EXPECT_EQ(g.TimeConfigWeather(), engine::Clock::Instance().Now());
    ASSERT_EQ(g.Weathers().size(), GameManager::kForecastDays);
    EXPECT_EQ(g.Weathers()[0], W::Sunny);
    EXPECT_FALSE(g.IsGotWeatherLove());
    EXPECT_FALSE(g.IsGotRewardTv());
}

}  // namespace
}  // namespace catnook
