/*
 * Finds a weather's entry by using the type's number as its index, after checking it against the
 * list.
 */
#include "game/world/WeatherData.h"

#include <stdexcept>

namespace catnook {

const WeatherInfo& WeatherData::Get(WeatherType type) const {
    const int index = static_cast<int>(type);
    if (index < 0 || index >= static_cast<int>(data.size())) throw std::out_of_range("type");
    return data[static_cast<size_t>(index)];
}

}  // namespace catnook
