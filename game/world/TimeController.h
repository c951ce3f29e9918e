#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneSingleton.h"
#include "engine/time/Routine.h"
#include "game/common/Enums.h"

namespace engine {
class SpriteRenderer;
}
namespace engine::ui {
class Image;
}

namespace catnook {

class SkyView;

// Day and night: tints the house by the local hour. The lounge and the
// bedroom have their own layer, evening and night, so that their lamps can
// shine in front of it; so have the garden and the rooftop at night (their
// skies' own, for the moon and the stars). Every other case gets the
// full-screen tint.
// Published in `ins` by OnStart.
class TimeController : public engine::Behaviour, public engine::SceneSingleton<TimeController> {
public:
    // Seconds between two tint updates while the game runs.
    static constexpr float kTimeLoop = 60.5f;
    // Opacity of the lounge's and the bedroom's evening layers.
    static constexpr float kRoomEveningAlpha = 0.85f;

    // Set in the scene (BuildTimeMasks); a missing one is left alone.
    engine::SpriteRenderer* loungeMaskTime = nullptr;
    engine::SpriteRenderer* bedRoomMask = nullptr;
    engine::ui::Image* timeMask = nullptr;
    // The skies that follow the weather and the hour (BuildSkies).
    std::vector<SkyView*> skies;
    // The lamps are on: the evening and the night.
    bool isLampLit = false;
    // The shade of the cats' and visitors' bubbles, which stand in front of
    // the area's own evening and night layer: a touch of the hour's light,
    // so they belong to the room and still read at a glance. White by day
    // and where the interface's tint covers the whole house anyway.
    engine::Color bubbleShade = engine::Color::White();
    static constexpr engine::Color kEveningBubbleShade{0.96f, 0.9f, 0.84f, 1.0f};
    static constexpr engine::Color kNightBubbleShade{0.8f, 0.82f, 0.94f, 1.0f};

    // Publishes ins and starts the tint loop (the first tint at once).
    void OnStart();
    // Tints for the local hour now and the area shown now. Virtual so that a
    // test can see the areas ask for it.
    virtual void SetUp();
    // Tints for the hour (0 to 23) with that area shown.
    void SetUp(int hour, AreaType area);

    // A sky made after the start (a window put up): it joins the skies and
    // shows today's weather and the hour at once.
    void Follow(SkyView& sky);

    // The full-screen tint's opacity for an hour.
    static float GetAlpha(int hour);
    // 23 to 5: the night tint at full strength.
    static bool IsNight(int hour) { return hour <= 5 || hour == 23; }

private:
    static WeatherType Today();
    engine::Routine TintLoop();
};

}  // namespace catnook
