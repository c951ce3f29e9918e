#pragma once

#include "game/content/ContentReader.h"
#include "game/world/WeatherData.h"

namespace catnook {

// Reads content/world/weather.json (format in content/FORMATS.md).
WeatherData ReadWeatherData(const ContentReader& reader);

}  // namespace catnook
