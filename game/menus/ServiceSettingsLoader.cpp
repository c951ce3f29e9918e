/*
 * Builds a ServiceSettings from the parsed settings document, starting from the defaults written
 * in the structs, so an optional key that is left out keeps its default. ReadServiceSettings
 * checks the root keys, then hands the ads and houseAds nodes to their own readers. Each of those
 * fills a local object that is assigned only when its reader returns, so a reader that throws
 * halfway leaves that section at its defaults.
 */
#include "game/menus/ServiceSettingsLoader.h"

namespace catnook {
namespace {

// Zero passes; a value below it is reported against its own field, so the message points at the
// key and not at the whole section.
float Seconds(const ContentNode& node, std::string_view key, float fallback) {
    const float value = node.FloatOr(key, fallback);
    if (value < 0) node.Field(key).Report("a time may not be negative");
    return value;
}

// The names must match exactly, case included: "smartbanner" ends in Fail. Fail has to leave the
// function by itself, as no value is returned after it.
BannerType ReadBannerType(const ContentNode& node) {
    const std::string name = node.String();
    if (name == "Banner") return BannerType::Banner;
    if (name == "SmartBanner") return BannerType::SmartBanner;
    node.Fail("unknown BannerType \"" + name + "\" (Banner or SmartBanner)");
}

AdsSettings ReadAds(const ContentNode& n) {
    // These are the same fifteen keys that are read below; a new ads setting has to be added in
    // both places.
    n.ExpectKeys({"ID_BANNER", "ID_FULL", "ID_REWARD", "ID_SECOND_REWARD", "ID_MORE", "ID_APP", "isUsingPrimaryAds",
                  "isUsingSecondAds", "isStartBanner", "isUsingTestAds", "isAutoShowBannerAfterCloseAds",
                  "timeToAutoShow", "timeToReshowFull", "bannerType", "maxRetryCount"});
    AdsSettings ads;
    // The six ids are read with Field and have no fallback here, unlike the settings after them.
    ads.ID_BANNER = n.Field("ID_BANNER").String();
    ads.ID_FULL = n.Field("ID_FULL").String();
    ads.ID_REWARD = n.Field("ID_REWARD").String();
    ads.ID_SECOND_REWARD = n.Field("ID_SECOND_REWARD").String();
    ads.ID_MORE = n.Field("ID_MORE").String();
    ads.ID_APP = n.Field("ID_APP").String();
    // Each fallback is the field's own current value, so AdsSettings stays the one place where
    // these defaults are written.
    ads.isUsingPrimaryAds = n.BoolOr("isUsingPrimaryAds", ads.isUsingPrimaryAds);
    ads.isUsingSecondAds = n.BoolOr("isUsingSecondAds", ads.isUsingSecondAds);
    ads.isStartBanner = n.BoolOr("isStartBanner", ads.isStartBanner);
    ads.isUsingTestAds = n.BoolOr("isUsingTestAds", ads.isUsingTestAds);
    ads.isAutoShowBannerAfterCloseAds = n.BoolOr("isAutoShowBannerAfterCloseAds", ads.isAutoShowBannerAfterCloseAds);
    ads.timeToAutoShow = Seconds(n, "timeToAutoShow", ads.timeToAutoShow);
    ads.timeToReshowFull = Seconds(n, "timeToReshowFull", ads.timeToReshowFull);
    if (auto type = n.OptionalField("bannerType")) ads.bannerType = ReadBannerType(*type);
    ads.maxRetryCount = n.IntOr("maxRetryCount", ads.maxRetryCount, 0);
    return ads;
}

HouseAdsSettings ReadHouseAds(const ContentNode& n) {
    n.ExpectKeys({"videoSeconds", "interstitialSeconds", "loadSeconds"});
    HouseAdsSettings house;
    house.videoSeconds = Seconds(n, "videoSeconds", house.videoSeconds);
    house.interstitialSeconds = Seconds(n, "interstitialSeconds", house.interstitialSeconds);
    house.loadSeconds = Seconds(n, "loadSeconds", house.loadSeconds);
    return house;
}

}  // namespace

ServiceSettings ReadServiceSettings(const ContentReader& reader) {
    ServiceSettings settings;
    // Without a parsed document there is no root to read, so the caller gets the plain defaults.
    if (!reader.Parsed()) return settings;
    reader.Guard([&] {
        const auto root = reader.Root();
        root.ExpectKeys({"ads", "houseAds", "contactPage", "backend"});
        reader.Guard([&] { settings.ads = ReadAds(root.Field("ads")); });
        reader.Guard([&] { settings.houseAds = ReadHouseAds(root.Field("houseAds")); });
        settings.contactPage = root.Field("contactPage").String();
        // The whole backend block may be left out, and then for example titleId stays "catnook".
        // Once the block is there, its three keys are read without fallbacks.
        if (auto backend = root.OptionalField("backend")) {
            reader.Guard([&] {
                backend->ExpectKeys({"url", "titleId", "emailExtension"});
                settings.backendUrl = backend->Field("url").String();
                settings.titleId = backend->Field("titleId").String();
                settings.emailExtension = backend->Field("emailExtension").String();
            });
        }
    });
    return settings;
}

}  // namespace catnook
