/*
 * Builds the objects that TimeController and SkyView later switch: room tints, the full-screen
 * mask, outdoor skies and window views. Layers are created hidden and stored in the fields of a
 * SkyView or of the controller, and what is visible is decided when TimeController::SetUp runs.
 * The sorting orders given here decide what shines in front of what, so they must be changed
 * together.
 */
#include "game/world/TimeScene.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "game/ui/layout/WindowLayout.h"
#include "game/ui/layout/WindowLayouts.h"
#include "game/world/SkyView.h"
#include "game/world/TimeController.h"
#include "game/world/WeatherEffect.h"

namespace catnook {

namespace {

// Makes a hidden tint that covers kAreaSky in the room. The evening sprite is just a start value,
// as SetUp picks the sprite for the hour before it shows the layer.
engine::SpriteRenderer* RoomTint(engine::World& world, engine::GameObject& room) {
    engine::GameObject* layer = world.CreateObject("TimeMask", &room);
    auto* sprite = layer->AddComponent<engine::SpriteRenderer>();
    sprite->SetSprite("weather/tint_evening");
    sprite->SetSizeOverride(kAreaSky.Size());
    layer->SetLocalPosition(kAreaSky.Center());
    layer->SetSortingOrder(kTintOrder);
    layer->SetActive(false);
    return sprite;
}

// Just in front of the area's backdrop, behind its pieces.
constexpr int kSkyOrder = -99;
// Where the sun stands in each backdrop's sky (area units).
constexpr engine::Vec2 kGardenSun{3.3f, 2.95f};  // clear of the heads-up display in the top corners
constexpr engine::Vec2 kRooftopSun{3.5f, 2.5f};
// The food floor window's pane (area units).
constexpr engine::Rect kFoodFloorPane{-1.04f, 1.46f, 2.08f, 1.38f};
// Under the rooftop's pieces, over its floor tiles (which stand at -6).
constexpr int kSnowCoverOrder = -5;

// Makes a sprite object under `parent` and returns it hidden, so a caller with a layer that no
// SkyView field controls must activate it. Leaving out `size` keeps the sprite's own size.
engine::GameObject* Layer(engine::World& world, engine::GameObject& parent, const char* name, const char* sprite,
                          engine::Vec2 at, int order, engine::Vec2 size = {}) {
    engine::GameObject* layer = world.CreateObject(name, &parent);
    auto* renderer = layer->AddComponent<engine::SpriteRenderer>();
    renderer->SetSprite(sprite);
    if (size.x > 0) renderer->SetSizeOverride(size);
    layer->SetLocalPosition(at);
    layer->SetSortingOrder(order);
    layer->SetActive(false);
    return layer;
}

// The washes of a cloudy, rainy and snowy day over `area`.
void Washes(engine::World& world, SkyView& sky, const engine::Rect& area, int order) {
    // Sunny gets no wash: its slot stays null, which SkyView::Show skips.
    sky.washes[static_cast<size_t>(WeatherType::Cloudy)] =
        Layer(world, sky.Object(), "CloudyLight", "weather/wash_cloudy", area.Center(), order, area.Size());
    sky.washes[static_cast<size_t>(WeatherType::Rainy)] =
        Layer(world, sky.Object(), "RainyLight", "weather/wash_rainy", area.Center(), order, area.Size());
    sky.washes[static_cast<size_t>(WeatherType::Snow)] =
        Layer(world, sky.Object(), "SnowLight", "weather/wash_snow", area.Center(), order, area.Size());
}

// Builds a sky for a whole area and registers it with `time`. It stays hidden until the next
// SetUp, because joining the list does not show it.
SkyView& OutdoorSky(engine::World& world, TimeController& time, engine::GameObject& root, engine::Vec2 sunAt,
                    engine::Rect starField) {
    engine::GameObject* object = world.CreateObject("Sky", &root);
    auto& sky = *object->AddComponent<SkyView>();
    // Drawn at the backdrop's level, so the area's pieces can cover the sun, unlike the moon,
    // which stands in front of the tint.
    sky.sun = Layer(world, *object, "Sun", "weather/sun", sunAt, kSkyOrder);
    // The night is the area's own tint, so that the moon and the stars shine in front of it.
    sky.nightTint = Layer(world, *object, "NightTint", "weather/tint_night", kAreaSky.Center(), kTintOrder, kAreaSky.Size());
    // Can share the sun's place, since SkyView::Show lights the sun by day and the moon by night.
    sky.moon = Layer(world, *object, "Moon", "weather/moon", sunAt, kTintOrder + 1);
    sky.stars = Layer(world, *object, "Stars", "weather/stars", starField.Center(), kTintOrder + 1, starField.Size());
    Washes(world, sky, kAreaSky, kWeatherOrder - 1);
    time.skies.push_back(&sky);
    return sky;
}

}  // namespace

// Builds the view through one window pane, from back to front by order. It does not register the
// sky: the caller adds it to the controller's skies before the start, or passes it to Follow
// afterwards.
SkyView& BuildWindowView(engine::World& world, engine::GameObject& root, const WindowPane& window) {
    const engine::Rect& pane = window.pane;
    const int order = window.order;
    engine::GameObject* object = world.CreateObject(kWindowViewName, &root);
    auto& sky = *object->AddComponent<SkyView>();
    // Activated here because no field of SkyView holds the glass, so Show would leave it hidden.
    // It lies one step behind the sky.
    if (window.glass) Layer(world, *object, "Glass", window.glass, pane.Center(), order - 1, pane.Size())->SetActive(true);
    // Upper right of the pane. For the food floor's pane this gives x = -1.04 + 2.08 * 0.78 = 0.58
    // and y = 1.46 + 1.38 * 0.75 = 2.50.
    const engine::Vec2 sunAt{pane.x + pane.w * 0.78f, pane.y + pane.h * 0.75f};
    // Covers the whole pane one step behind the stars, the sun and the moon, so it must keep the
    // lower order.
    sky.nightSky = Layer(world, *object, "NightSky", "weather/night_sky", pane.Center(), order, pane.Size());
    sky.stars = Layer(world, *object, "Stars", "weather/stars_small", pane.Center(), order + 1, pane.Size());
    sky.sun = Layer(world, *object, "Sun", "weather/sun", sunAt, order + 1, {0.36f, 0.36f});
    sky.moon = Layer(world, *object, "Moon", "weather/moon", sunAt, order + 1, {0.36f, 0.36f});
    Washes(world, sky, pane, order + 2);
    // Small, so that the flakes and drops stay inside the pane as they wrap.
    const engine::Rect fall{pane.x + 0.08f, pane.y + 0.08f, pane.w - 0.16f, pane.h - 0.16f};
    sky.snow = world.CreateObject("Snow", object);
    // Starts from the settings for an area's snow and lowers count, scale and sway to suit a small
    // pane; the rain below is adjusted the same way.
    WeatherEffect::Settings snow = WeatherEffect::Snow(fall, order + 3);
    snow.count = 9;
    snow.minScale = 0.3f;
    snow.maxScale = 0.5f;
    snow.sway = 0.08f;
    sky.snow->AddComponent<WeatherEffect>(snow);
    sky.rain = world.CreateObject("Rain", object);
    WeatherEffect::Settings rain = WeatherEffect::Rain(fall, order + 3);
    rain.count = 14;
    rain.minScale = 0.35f;
    rain.maxScale = 0.5f;
    rain.velocity = {-0.4f, -2.5f};
    sky.rain->AddComponent<WeatherEffect>(rain);
    // These two objects are not made by Layer, so they have to be hidden here until Show turns one
    // on.
    sky.snow->SetActive(false);
    sky.rain->SetActive(false);
    // In front of the snow and rain at order + 3, and activated here for the same reason as the
    // glass.
    if (window.bars) Layer(world, *object, "WindowBars", window.bars, pane.Center(), order + 4, pane.Size())->SetActive(true);
    return sky;
}

// Gives the garden, the rooftop and the food floor their skies. Run it before the controller's
// first tint; a sky added to the list later stays hidden until the next one.
void BuildSkies(engine::World& world, TimeController& time, engine::GameObject& gardenRoot,
                engine::GameObject& rooftopRoot, engine::GameObject& foodFloorRoot) {
    OutdoorSky(world, time, gardenRoot, kGardenSun, {-8.0f, 1.5f, 16.0f, 2.2f});
    SkyView& rooftop = OutdoorSky(world, time, rooftopRoot, kRooftopSun, {-8.0f, 2.0f, 16.0f, 1.6f});
    const engine::Rect floor{-8.6f, -4.8f, 17.2f, 4.4f};
    // Only the rooftop gets a cover here; the garden's stays null and is skipped on snow days.
    rooftop.snowCover = Layer(world, rooftop.Object(), "SnowCover", "weather/snow_cover", floor.Center(), kSnowCoverOrder,
                              floor.Size());
    // No glass is given, so that layer is left out. With kSkyOrder at -99 the night sky is at -99,
    // the sun, moon and stars at -98, the washes at -97, the snow and rain at -96 and the bars at
    // -95.
    time.skies.push_back(
        &BuildWindowView(world, foodFloorRoot, {kFoodFloorPane, kSkyOrder, nullptr, "foodfloor/background/window_bars"}));
}

// Fills the controller's three tint fields. Layouts must hold ui/time_mask.json, or Get throws
// ContentError after the room tints have been made.
void BuildTimeMasks(engine::World& world, TimeController& time, const WindowLayouts& layouts,
                    engine::GameObject& interfaceRoot, engine::GameObject& loungeRoot,
                    engine::GameObject& bedroomRoot) {
    time.loungeMaskTime = RoomTint(world, loungeRoot);
    time.bedRoomMask = RoomTint(world, bedroomRoot);
    const WindowLayout mask = layouts.Get("ui/time_mask.json").Instantiate(world, &interfaceRoot);
    mask.Root().SetAsFirstSibling();  // drawn first: the windows stay bright
    time.timeMask = mask.Root().GetComponent<engine::ui::Image>();
}

// Adds falling snow and rain with the standard settings to objects the caller made; a null object
// is skipped. Showing and hiding them is left to the caller.
void AddWeatherEffects(engine::GameObject* snow, engine::GameObject* rain, engine::Rect area, int sortingOrder) {
    if (snow) snow->AddComponent<WeatherEffect>(WeatherEffect::Snow(area, sortingOrder));
    if (rain) rain->AddComponent<WeatherEffect>(WeatherEffect::Rain(area, sortingOrder));
}

}  // namespace catnook
