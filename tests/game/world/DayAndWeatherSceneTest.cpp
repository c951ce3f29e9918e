/*
 * Runs the assembled game scene through set hours and saved forecasts and checks what the player
 * would see in each area. The first test moves one running scene through a table of clock times
 * and areas and reads the tint layers after each change of area. The second restarts the same
 * saved house for three different weathers, then searches the object tree of an area for shown sky
 * and weather parts. A restart hands back a new manager reference, so the systems are fetched
 * again after each one.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string_view>

#include "engine/automation/Script.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/time/Clock.h"
#include "engine/ui/Image.h"
#include "game/areas/BedroomController.h"
#include "game/areas/GardenController.h"
#include "game/areas/LoungeController.h"
#include "game/areas/RooftopController.h"
#include "game/pets/FoodFloorController.h"
#include "game/ui/UI.h"
#include "game/world/TimeController.h"
#include "game/world/WeatherEffect.h"
#include "game/scene/GameSceneTestSupport.h"

namespace catnook {
namespace {

using testing_support::GameSceneHarness;

// The whole parent chain counts here, not just the layer's own flag: a layer left switched on
// inside a closed room still reads as -1. Opacity is not negative, so -1 cannot be mistaken for a
// very faint tint.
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
    // The scene is not reset between rows, so a row also proves that the previous tint has gone.
    // At 19:30 the hour is 19, which gives the kitchen 0.4 on the screen layer while the lounge
    // layer is hidden with its room.
    const Case cases[] = {
        {"2024-06-20 06:00:00", AreaType::Main, -1, 0.85f},
        {"2024-06-20 06:00:00", AreaType::FoodFloor, 0.55f, -1},
        {"2024-06-20 19:30:00", AreaType::FoodFloor, 0.4f, -1},
        {"2024-06-20 21:00:00", AreaType::Main, -1, 0.85f},
        {"2024-06-20 23:10:00", AreaType::Main, -1, 1},
        {"2024-06-20 23:10:00", AreaType::FoodFloor, 1, -1},
        {"2024-06-20 02:00:00", AreaType::Garden, -1, -1},
        {"2024-06-20 12:00:00", AreaType::Main, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clock);
        // The clock has to move before the area is set, because no frames run in between and the
        // tint is read straight afterwards. Rows two and three both ask for FoodFloor, so setting
        // the area already shown must still refresh the tint.
        engine::Clock::Instance().Set(engine::ParseLocalTime(c.clock));
        g.SetController(c.area);
        EXPECT_FLOAT_EQ(Shown(time.timeMask), c.screen);
        EXPECT_FLOAT_EQ(Shown(time.loungeMaskTime), c.lounge);  // shows only with its room
    }
}

// The house saved with the last roll a day ago, then started again: today
// is the forecast's second day.
GameManager& StartTheDayAfter(GameSceneHarness& scene, WeatherType tomorrow) {
    // This reference belongs to the run that is about to quit; callers must go on with the
    // returned manager instead.
    GameManager& before = scene.game();
    before.Weathers({WeatherType::Sunny, tomorrow, WeatherType::Sunny, WeatherType::Sunny, WeatherType::Sunny});
    // With the last roll exactly 24 hours back, the next start moves the forecast on by one day,
    // so slot 1, the `tomorrow` argument, becomes today's weather.
    before.TimeConfigWeather(testing_support::FixedNow() - std::chrono::hours(24));
    scene.Quit();
    return scene.Start();
}

// A shown object of this name under `root`, or null.
const engine::GameObject* ShownUnder(const engine::GameObject& root, std::string_view name) {
    // Several areas may hold an object of the same name, so each shown match is followed up its
    // parents until `root` turns up. The walk begins at the object itself, so `root` would match
    // its own name too.
    for (const engine::GameObject* object : root.GetWorld().FindAllActive(name))
        for (const engine::GameObject* up = object; up; up = up->Parent())
            if (up == &root) return object;
    return nullptr;
}

TEST(DayAndWeatherScene, TheWeatherFallsOutdoorsAndShowsThroughTheWindow) {
    GameSceneHarness scene;
    testing_support::StartWithCharacters(scene);

    GameManager& snowy = StartTheDayAfter(scene, WeatherType::Snow);
    ASSERT_TRUE(snowy.IsSnowToday());
    const auto& systems = testing_support::Systems(snowy);
    EXPECT_EQ(ShownUnder(systems.loungeController->Object(), "Snow"), nullptr) << "no snow in the lounge";
    snowy.SetController(AreaType::Bedroom);
    EXPECT_EQ(ShownUnder(systems.bedroomController->Object(), "Snow"), nullptr) << "no snow in the bedroom";

    snowy.SetController(AreaType::Garden);
    EXPECT_TRUE(systems.gardenController->snow->ActiveInHierarchy());
    const auto* snow = systems.gardenController->snow->GetComponent<WeatherEffect>();
    ASSERT_NE(snow, nullptr);
    ASSERT_FALSE(snow->Particles().empty());
    // The position is copied, not referenced, so it still holds the old height after the half
    // second of frames below.
    const engine::Vec2 before = snow->Particles()[0]->LocalPosition();
    scene.harness().Advance(0.5);
    EXPECT_LT(snow->Particles()[0]->LocalPosition().y, before.y) << "the flakes fall";
    EXPECT_EQ(ShownUnder(systems.gardenController->Object(), "Sun"), nullptr) << "no sun over the snow";

    snowy.SetController(AreaType::Rooftop);
    EXPECT_NE(ShownUnder(systems.rooftopController->Object(), "SnowCover"), nullptr) << "snow lies on the rooftop";
    snowy.SetController(AreaType::FoodFloor);
    const engine::GameObject& kitchen = systems.foodFloorController->Object();
    EXPECT_NE(ShownUnder(kitchen, "Snow"), nullptr) << "snow falls behind the kitchen window";
    EXPECT_EQ(ShownUnder(kitchen, "Rain"), nullptr);

    GameManager& rainy = StartTheDayAfter(scene, WeatherType::Rainy);
    const auto& wet = testing_support::Systems(rainy);
    rainy.SetController(AreaType::Garden);
    EXPECT_TRUE(wet.gardenController->heavy->ActiveInHierarchy());
    // This asks for the object's own flag, which is stricter than being hidden by a parent: the
    // snow itself must be switched off on a rainy day.
    EXPECT_FALSE(wet.gardenController->snow->ActiveSelf());
    EXPECT_EQ(ShownUnder(wet.gardenController->Object(), "Sun"), nullptr) << "no rain under a blazing sun";
    EXPECT_NE(ShownUnder(wet.gardenController->Object(), "RainyLight"), nullptr);

    GameManager& sunny = StartTheDayAfter(scene, WeatherType::Sunny);
    sunny.SetController(AreaType::Garden);
    const engine::GameObject& garden = testing_support::Systems(sunny).gardenController->Object();
    EXPECT_NE(ShownUnder(garden, "Sun"), nullptr);
    EXPECT_EQ(ShownUnder(garden, "Rain"), nullptr);
    EXPECT_EQ(ShownUnder(garden, "Moon"), nullptr);
}

}  // namespace
}  // namespace catnook
