/*
 * Switches a sky's layers on and off by weather and hour, each on its own condition, so that a
 * null layer is simply skipped.
 */
#include "game/world/SkyView.h"

#include "engine/scene/GameObject.h"
#include "game/world/TimeController.h"

namespace catnook {

namespace {
void ShowIf(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}
}  // namespace

void SkyView::Show(WeatherType weather, int hour) {
    const bool day = IsDaylight(hour);
    // Cloudy is not counted: it keeps the sun and the stars and just adds its wash.
    const bool clouded = weather == WeatherType::Rainy || weather == WeatherType::Snow;
    ShowIf(sun, day && !clouded);
    ShowIf(moon, !day);
    ShowIf(stars, !day && !clouded);
    ShowIf(nightSky, !day);
    // Starts later than the moon: at 20 the moon is out, but IsNight holds only from 23 to 5.
    ShowIf(nightTint, TimeController::IsNight(hour));
    // The weather's enum value is the index of its wash, so at most one shows.
    for (size_t i = 0; i < washes.size(); ++i) ShowIf(washes[i], static_cast<size_t>(weather) == i);
    ShowIf(snowCover, weather == WeatherType::Snow);
    ShowIf(snow, weather == WeatherType::Snow);
    ShowIf(rain, weather == WeatherType::Rainy);
}

}  // namespace catnook
