#include <gtest/gtest.h>

#include <chrono>

#include "engine/automation/Script.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/time/Clock.h"
#include "engine/ui/Image.h"
#include "game/areas/LoungeController.h"
#include "game/ui/UI.h"
#include "game/world/TimeController.h"
#include "game/world/WeatherEffect.h"
#include "game/scene/GameSceneTestSupport.h"

namespace catnook {
namespace {

using testing_support::GameSceneHarness;

float Shown(const engine::Drawable* layer) { return layer->Object().ActiveInHierarchy() ? layer->Alpha() : -1.0f; }

TEST(DayAndWeatherScene, EachAreaTakesTheTintOfTheHourWhenItOpens) {
    GameSceneHarness scene;
    GameManager& g = testing_support::StartWithCharacters(scene);
    const TimeController& time = *testing_support::Systems(g).timeController;
    // The full-screen tint lies under every window.
    EXPECT_EQ(&time.timeMask->Object(), UI::ins->Object().Children().front());

    struct Case {
        const char* clock;
        AreaType area;
        float screen, lounge;  // opacities as the player sees them, -1 for none
    };
    const Case cases[] = {
        {"2024-06-20 06:00:00", AreaType::Main, -1, 0.85f},
        {"2024-06-20 06:00:00", AreaType::FoodFloor, 0.55f, -1},
        {"2024-06-20 19:30:00", AreaType::FoodFloor, 0.4f, -1},
        {"2024-06-20 21:00:00", AreaType::Main, -1, 0.85f},
        {"2024-06-20 23:10:00", AreaType::Main, 1, -1},
        {"2024-06-20 12:00:00", AreaType::Main, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clock);
        engine::Clock::Instance().Set(engine::ParseLocalTime(c.clock));
        g.SetController(c.area);
        EXPECT_FLOAT_EQ(Shown(time.timeMask), c.screen);
        EXPECT_FLOAT_EQ(Shown(time.loungeMaskTime), c.lounge);  // shows only with its room
    }
}

// The house saved with the last roll a day ago, then started again: today
// is the forecast's second day.
GameManager& StartTheDayAfter(GameSceneHarness& scene, WeatherType tomorrow) {
    GameManager& before = scene.game();
    before.Weathers({WeatherType::Sunny, tomorrow, WeatherType::Sunny, WeatherType::Sunny, WeatherType::Sunny});
    before.TimeConfigWeather(testing_support::FixedNow() - std::chrono::hours(24));
    scene.Quit();
    return scene.Start();
}

TEST(DayAndWeatherScene, TheNewDaysWeatherFallsInTheLounge) {
    GameSceneHarness scene;
    testing_support::StartWithCharacters(scene);

    GameManager& snowy = StartTheDayAfter(scene, WeatherType::Snow);
    LoungeController& lounge = *testing_support::Systems(snowy).loungeController;
    ASSERT_TRUE(snowy.IsSnowToday());
    EXPECT_TRUE(lounge.snow->ActiveInHierarchy());
    EXPECT_FALSE(lounge.heavy->ActiveSelf());
    const auto* snow = lounge.snow->GetComponent<WeatherEffect>();
    ASSERT_NE(snow, nullptr);
    ASSERT_FALSE(snow->Particles().empty());
    const engine::Vec2 before = snow->Particles()[0]->LocalPosition();
    scene.harness().Advance(0.5);
    EXPECT_LT(snow->Particles()[0]->LocalPosition().y, before.y) << "the flakes fall";

    GameManager& rainy = StartTheDayAfter(scene, WeatherType::Rainy);
    EXPECT_EQ(rainy.Weathers()[0], WeatherType::Rainy);
    EXPECT_TRUE(testing_support::Systems(rainy).loungeController->heavy->ActiveInHierarchy());
    EXPECT_FALSE(testing_support::Systems(rainy).loungeController->snow->ActiveSelf());

    GameManager& cloudy = StartTheDayAfter(scene, WeatherType::Cloudy);
    EXPECT_FALSE(testing_support::Systems(cloudy).loungeController->heavy->ActiveSelf());
    EXPECT_FALSE(testing_support::Systems(cloudy).loungeController->snow->ActiveSelf());
}

}  // namespace
}  // namespace catnook
