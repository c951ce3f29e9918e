#pragma once

#include <vector>

#include "game/content/ContentReferences.h"
#include "game/common/Enums.h"

namespace catnook {

struct WeatherInfo {
    WeatherType type = WeatherType::Sunny;
    SpriteName icon;        // in the forecast
    SpriteName bannerIcon;  // in the menu's banner
    int loveGot = 0;        // hearts of the day's weather reward
};

// One entry per weather, entry k of type k.
struct WeatherData {
    std::vector<WeatherInfo> data;

    // The entry of a weather; throws std::out_of_range ("type") for a value
    // outside WeatherType or data the loader did not fill.
    const WeatherInfo& Get(WeatherType type) const;
};

}  // namespace catnook
