#pragma once

#include <string>

#include "game/menus/BannerType.h"

namespace catnook {

// What the ads facade is told by the settings file (settings/services.json):
// the unit identifiers, which networks are used and its timings (seconds).
struct AdsSettings {
    // Ad units of the primary network and the second network's video unit.
    std::string ID_BANNER;
    std::string ID_FULL;
    std::string ID_REWARD;
    std::string ID_SECOND_REWARD;
    // The maker's developer page and this app's page in the store.
    std::string ID_MORE;
    std::string ID_APP;
    bool isUsingPrimaryAds = true;
    bool isUsingSecondAds = false;
    // Show the banner as soon as the house opens.
    bool isStartBanner = false;
    bool isUsingTestAds = true;
    // A banner hidden by a full-screen ad comes back when it closes.
    bool isAutoShowBannerAfterCloseAds = true;
    // Full-screen ads are held back this long after one was shown.
    float timeToAutoShow = 30;
    // A new full-screen ad is asked for this long after one was shown.
    float timeToReshowFull = 5;
    BannerType bannerType = BannerType::SmartBanner;
    // Loads of a rewarded video asked for in a row while none comes.
    int maxRetryCount = 3;
};

}  // namespace catnook
