#pragma once

#include <string>
#include <vector>

#include "game/save/TutorialCheck.h"

namespace catnook {

// The switches, counters and patterns of the player, as the cloud copy
// carries them.
struct GameConfig {
    bool isSoundOn = false;
    bool isMusicOn = false;
    bool isGotWeatherLove = false;
    bool isGotTvLove = false;
    int bentoIndex = 0;
    int videoCount = 0;
    int playerFloorIndex = 0;
    int playerWallIndex = 0;
    int playerBedroomFloorIndex = 0;
    int playerBedroomWallIndex = 0;
    int playerRooftopFloorIndex = 0;
    // Date text of the day the forecast was rolled.
    std::string timeConfigWeather;
    std::vector<WeatherType> weathers;
    TutorialCheck check;
    std::vector<int> openBento;

    bool operator==(const GameConfig&) const = default;
};

}  // namespace catnook
