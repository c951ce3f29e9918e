#pragma once

#include "engine/core/Rect.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace catnook {

class SkyView;
class TimeController;
class WindowLayouts;

// Where an area's tint and weather fall, in the area's own units: a little
// more than the widest screen shows.
inline constexpr engine::Rect kAreaSky{-8.6f, -4.8f, 17.2f, 9.6f};
// In front of every piece, cat, visitor and person of an area.
inline constexpr int kWeatherOrder = 900;
inline constexpr int kTintOrder = 1000;
// The cats' and visitors' bubbles: in front of the tint (and of the lamps'
// glow, the moon and the stars just above it), each at this plus the order
// of its owner's figure, so that nearer figures' bubbles stay in front.
inline constexpr int kBubbleOrder = kTintOrder + 100;

// The tint layers of day and night: an evening layer over the lounge and
// one over the bedroom (each shows with its room), and the full-screen tint
// (ui/time_mask.json) behind every window of the interface.
void BuildTimeMasks(engine::World& world, TimeController& time, const WindowLayouts& layouts,
                    engine::GameObject& interfaceRoot, engine::GameObject& loungeRoot,
                    engine::GameObject& bedroomRoot);

// The skies that follow today's weather and the hour, handed to `time`: over
// the garden and the rooftop (with a snow cover on the rooftop's bare floor),
// and the view through the food floor's window, which has its own snow and
// rain since the weather falls outdoors only.
void BuildSkies(engine::World& world, TimeController& time, engine::GameObject& gardenRoot,
                engine::GameObject& rooftopRoot, engine::GameObject& foodFloorRoot);

// A window's pane (area units, local to the object the view hangs under) and
// the sorting order its sky is drawn from. `glass`, when set, is drawn behind
// the sky, for a pane that is a hole in its piece's picture; `bars`, when set,
// in front of it all, for a window whose bars are not in front already.
struct WindowPane {
    engine::Rect pane;
    int order = 0;
    const char* glass = nullptr;
    const char* bars = nullptr;
};

// The view through a window: the day's sky, the sun or the moon and the
// stars, the weather's wash, and snow or rain of its own since the weather
// falls outdoors only. The caller hands it to the day and night (its skies).
// Named kWindowViewName under `root`.
inline constexpr const char* kWindowViewName = "WindowView";
SkyView& BuildWindowView(engine::World& world, engine::GameObject& root, const WindowPane& window);

// Falling snow and rain on an area's weather objects, which the area shows
// and hides by today's weather.
void AddWeatherEffects(engine::GameObject* snow, engine::GameObject* rain, engine::Rect area = kAreaSky,
                       int sortingOrder = kWeatherOrder);

}  // namespace catnook
