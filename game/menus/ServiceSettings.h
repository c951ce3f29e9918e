#pragma once

#include <string>

#include "game/menus/AdsSettings.h"
#include "game/menus/HouseAdsSettings.h"

namespace catnook {

// The settings of the outside services the game talks to (settings/services.json).
struct ServiceSettings {
    static constexpr const char* kFile = "settings/services.json";

    AdsSettings ads;
    HouseAdsSettings houseAds;
    // The maker's social page, opened by the settings' contact button.
    std::string contactPage;
};

}  // namespace catnook
