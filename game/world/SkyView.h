#pragma once

#include <array>

#include "engine/scene/Behaviour.h"
#include "game/common/Enums.h"

namespace engine {
class GameObject;
}

namespace catnook {

// The sky of an outdoor area, or the view through a window, by today's
// weather and the hour: the sun by day unless rain or snow hide it, the moon
// and the stars at night, a wash over everything under clouds, rain or snow,
// and on a snow day a white cover over bare ground. Any part may be missing.
class SkyView : public engine::Behaviour {
public:
    engine::GameObject* sun = nullptr;
    engine::GameObject* moon = nullptr;
    engine::GameObject* stars = nullptr;
    // The dark sky of a window at night (outdoors the night tint does it).
    engine::GameObject* nightSky = nullptr;
    // An outdoor area's own night tint, behind the moon and the stars.
    engine::GameObject* nightTint = nullptr;
    // By weather; none for a sunny day.
    std::array<engine::GameObject*, 4> washes{};
    engine::GameObject* snowCover = nullptr;
    // Falling snow and rain of its own (a window's); an area's are its own.
    engine::GameObject* snow = nullptr;
    engine::GameObject* rain = nullptr;

    // The sun is up from 6 to 18; the moon and the stars from 19 to 5.
    static bool IsDaylight(int hour) { return hour >= 6 && hour <= 18; }

    void Show(WeatherType weather, int hour);
};

}  // namespace catnook
