/*
 * Checks that ReadServiceSettings fills the settings from JSON and that broken values end up as
 * problems in the reader. Sound gives a valid document, which the first test reads field by field.
 * The fault test changes one value in a fresh copy and looks for a problem that names the file,
 * the entry and part of the message.
 */
#include "game/menus/ServiceSettingsLoader.h"

#include <gtest/gtest.h>

#include <string>

#include "game/content/ContentTestSupport.h"

namespace catnook {
namespace {

using catnook::testing::Describe;
using catnook::testing::FixtureReferences;
using catnook::testing::HasProblem;

// Leaves out isUsingPrimaryAds, which lets the first test check a default; its other values must
// stay valid, or the fault rows would no longer test one fault each.
ContentJson Sound() {
    return ContentJson::parse(R"({
      "ads": { "ID_BANNER": "b", "ID_FULL": "f", "ID_REWARD": "r", "ID_SECOND_REWARD": "r2", "ID_MORE": "Makers",
               "ID_APP": "org.example.app", "isUsingSecondAds": true, "timeToAutoShow": 12, "timeToReshowFull": 4,
               "bannerType": "Banner", "maxRetryCount": 5 },
      "houseAds": { "videoSeconds": 6, "interstitialSeconds": 2, "loadSeconds": 0.5 },
      "contactPage": "https://example.invalid/us"
    })");
}

TEST(ServiceSettingsLoader, ReadsEveryField) {
    const ContentReader reader("settings/services.json", Sound(), FixtureReferences());
    const ServiceSettings s = ReadServiceSettings(reader);
    // Stops here with the list of problems, as the values below mean little after a failed read.
    ASSERT_TRUE(reader.Problems().empty()) << Describe(reader.Problems());
    EXPECT_EQ(s.ads.ID_APP, "org.example.app");
    EXPECT_EQ(s.ads.ID_MORE, "Makers");
    EXPECT_EQ(s.ads.ID_SECOND_REWARD, "r2");
    EXPECT_TRUE(s.ads.isUsingPrimaryAds) << "left out: the default";
    EXPECT_TRUE(s.ads.isUsingSecondAds);
    EXPECT_FLOAT_EQ(s.ads.timeToAutoShow, 12);
    EXPECT_EQ(s.ads.bannerType, BannerType::Banner);
    EXPECT_EQ(s.ads.maxRetryCount, 5);
    EXPECT_FLOAT_EQ(s.houseAds.videoSeconds, 6);
    EXPECT_FLOAT_EQ(s.houseAds.loadSeconds, 0.5f);
    EXPECT_EQ(s.contactPage, "https://example.invalid/us");
}

// One broken document and the problem expected from it. For a missing field the entry is the
// object around it and the message names the field: removing /ads/ID_APP is reported at "ads" with
// "ID_APP".
struct Fault {
    const char* name;
    const char* pointer;  // JSON pointer of the value changed
    const char* value;    // JSON; empty: the field is removed
    const char* entry;
    const char* message;
};

class ServiceSettingsFaultTest : public ::testing::TestWithParam<Fault> {};

TEST_P(ServiceSettingsFaultTest, NamesTheBrokenEntry) {
    ContentJson doc = Sound();
    const ContentJson::json_pointer at(GetParam().pointer);
    // Erasing goes through the parent: /ads/ID_APP is split into the object /ads and the key
    // ID_APP. The other branch also adds a key that was not there, which is how the misspelt
    // videoSecond gets in.
    if (std::string(GetParam().value).empty()) doc[at.parent_pointer()].erase(at.back());
    else doc[at] = ContentJson::parse(GetParam().value);
    const ContentReader reader("settings/services.json", doc, FixtureReferences());
    // The returned settings are not needed; the problems collect in the reader.
    ReadServiceSettings(reader);
    EXPECT_TRUE(HasProblem(reader.Problems(), "settings/services.json", GetParam().entry, GetParam().message));
}

INSTANTIATE_TEST_SUITE_P(
    Faults, ServiceSettingsFaultTest,
    ::testing::Values(Fault{"NegativeTime", "/ads/timeToAutoShow", "-1", "ads.timeToAutoShow", "negative"},
                      Fault{"UnknownBanner", "/ads/bannerType", "\"Huge\"", "ads.bannerType", "BannerType"},
                      Fault{"MissingAppId", "/ads/ID_APP", "", "ads", "ID_APP"},
                      Fault{"NegativeRetries", "/ads/maxRetryCount", "-2", "ads.maxRetryCount", ""},
                      Fault{"TypoInHouseAds", "/houseAds/videoSecond", "3", "houseAds.videoSecond", "unknown field"},
                      Fault{"SlowLoad", "/houseAds/loadSeconds", "-0.5", "houseAds.loadSeconds", "negative"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace catnook
