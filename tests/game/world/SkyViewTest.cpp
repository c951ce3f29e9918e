/*
 * Builds a sky from bare named objects and checks which of them are switched on for a given
 * weather and hour. One sky is reused for the whole table, so each call to Show must also switch
 * off what the previous row left on.
 */
#include "game/world/SkyView.h"

#include <gtest/gtest.h>

#include "engine/render/SpriteLibrary.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace catnook {
namespace {

TEST(SkyView, ShowsTheBodiesAndTheLightOfTheWeatherAndTheHour) {
    engine::SpriteLibrary sprites;
    engine::World world{sprites};
    auto& sky = *world.CreateObject("Sky")->AddComponent<SkyView>();
    auto part = [&](const char* name) { return world.CreateObject(name, &sky.Object()); };
    sky.sun = part("Sun");
    sky.moon = part("Moon");
    sky.stars = part("Stars");
    sky.nightSky = part("NightSky");
    // The slot number is the WeatherType value. Sunny, value 0, has no wash, so Show has to cope
    // with a null entry.
    sky.washes = {nullptr, part("Cloudy"), part("Rainy"), part("Snowy")};
    sky.snowCover = part("Cover");
    sky.snow = part("Snow");
    sky.rain = part("Rain");

    struct Case {
        WeatherType weather;
        int hour;
        // sun, moon, stars, cloudy, rainy and snowy light, snow cover, snow, rain
        bool shown[9];
    };
    // Hours 6 and 18 still count as day, while 5 and 19 are night. Rain and snow hide the sun by
    // day, cloud does not. Snow at 23 keeps the moon but loses the stars.
    const Case cases[] = {
        {WeatherType::Sunny, 12, {true, false, false, false, false, false, false, false, false}},
        {WeatherType::Cloudy, 6, {true, false, false, true, false, false, false, false, false}},
        {WeatherType::Rainy, 18, {false, false, false, false, true, false, false, false, true}},
        {WeatherType::Snow, 9, {false, false, false, false, false, true, true, true, false}},
        {WeatherType::Sunny, 19, {false, true, true, false, false, false, false, false, false}},
        {WeatherType::Sunny, 5, {false, true, true, false, false, false, false, false, false}},
        {WeatherType::Snow, 23, {false, true, false, false, false, true, true, true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "weather " << static_cast<int>(c.weather) << " at " << c.hour);
        sky.Show(c.weather, c.hour);
        // The order must match the `shown` columns, since the two arrays are compared by index.
        // The night sky is checked apart because it follows the hour alone.
        const engine::GameObject* parts[] = {sky.sun, sky.moon, sky.stars, sky.washes[1], sky.washes[2],
                                             sky.washes[3], sky.snowCover, sky.snow, sky.rain};
        for (size_t i = 0; i < std::size(parts); ++i) EXPECT_EQ(parts[i]->ActiveSelf(), c.shown[i]) << parts[i]->Name();
        EXPECT_EQ(sky.nightSky->ActiveSelf(), c.hour < 6 || c.hour > 18);
    }
}

}  // namespace
}  // namespace catnook
