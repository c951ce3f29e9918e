/*
 * Feeds small weather documents through ReadWeatherData and checks the table it builds and the
 * problems it reports. Broken content does not throw while being read: problems gather in the
 * reader under a path such as data[2].icon, and the tests look them up there.
 */
#include "game/world/WeatherDataLoader.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "game/content/ContentTestSupport.h"

namespace catnook {
namespace {

using testing::FixtureReferences;
using testing::HasProblem;

constexpr const char* kFile = "world/weather.json";

// A type may be given by name or by number, so the 1 stands for Cloudy. Entries follow the enum's
// order, and a reward of 0 is allowed.
ContentJson Weather() {
    return ContentJson::parse(R"({"data": [
        {"type": "Sunny", "icon": "s/a", "bannerIcon": "s/b", "loveGot": 20},
        {"type": 1, "icon": "s/a", "bannerIcon": "s/b", "loveGot": 30},
        {"type": "Rainy", "icon": "s/c", "bannerIcon": "s/b", "loveGot": 40},
        {"type": "Snow", "icon": "s/sofa", "bannerIcon": "s/c", "loveGot": 0}]})");
}

std::vector<ContentProblem> Read(const ContentJson& json) {
    const auto refs = FixtureReferences();
    ContentReader reader(kFile, json, refs);
    ReadWeatherData(reader);
    return reader.Problems();
}

TEST(WeatherDataLoader, ReadsOneEntryPerWeatherInItsOrder) {
    const auto refs = FixtureReferences();
    ContentReader reader(kFile, Weather(), refs);
    const WeatherData weather = ReadWeatherData(reader);
    ASSERT_TRUE(reader.Problems().empty()) << testing::Describe(reader.Problems());
    ASSERT_EQ(weather.data.size(), 4u);
    EXPECT_EQ(weather.Get(WeatherType::Cloudy).type, WeatherType::Cloudy);
    EXPECT_EQ(weather.Get(WeatherType::Rainy).icon, "s/c");
    EXPECT_EQ(weather.Get(WeatherType::Snow).bannerIcon, "s/c");
    EXPECT_EQ(weather.Get(WeatherType::Cloudy).loveGot, 30);
    EXPECT_EQ(weather.Get(WeatherType::Snow).loveGot, 0);
    // Four is one past Snow, the last weather, and an empty table has no entry even for Sunny.
    // Both must throw rather than read out of bounds.
    EXPECT_THROW(weather.Get(static_cast<WeatherType>(4)), std::out_of_range);
    EXPECT_THROW(WeatherData{}.Get(WeatherType::Sunny), std::out_of_range);
}

TEST(WeatherDataLoader, NamesTheBrokenEntry) {
    struct Case {
        const char* field;
        ContentJson value;
        const char* entryPath;
        const char* message;
    };
    // Each row spoils entry 2, the rainy one. "Snow" is a valid name but stands in the wrong
    // place, so the position is checked as well as the spelling.
    const Case cases[] = {
        {"type", "Stormy", "data[2].type", "unknown WeatherType \"Stormy\""},
        {"type", 7, "data[2].type", "out of range"},
        {"type", "Snow", "data[2].type", "entry 2 must be Rainy"},
        {"icon", "weather/none", "data[2].icon", "not drawn"},
        {"bannerIcon", "weather/none", "data[2].bannerIcon", "not drawn"},
        {"loveGot", -5, "data[2].loveGot", ""},
        {"loveGot", 2.5, "data[2].loveGot", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " = " + c.value.dump());
        // Each row starts from a fresh document, so one broken field cannot hide behind another.
        auto json = Weather();
        json["data"][2][c.field] = c.value;
        EXPECT_TRUE(HasProblem(Read(json), kFile, c.entryPath, c.message));
    }
    auto three = Weather();
    three["data"].erase(3);
    EXPECT_TRUE(HasProblem(Read(three), kFile, "data", "needs one entry per WeatherType"));
    auto unknownField = Weather();
    unknownField["data"][0]["colour"] = "blue";
    EXPECT_TRUE(HasProblem(Read(unknownField), kFile, "data[0].colour", "unknown field"));
}

}  // namespace
}  // namespace catnook
