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
    // The account service: its address ("none" for no service), the game's
    // title on it and the mail domain that makes a new account's address.
    std::string backendUrl = "http://127.0.0.1:8087";
    std::string titleId = "catnook";
    std::string emailExtension = "@players.catnook.invalid";
};

}  // namespace catnook
