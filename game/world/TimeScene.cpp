#include "game/world/TimeScene.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "game/ui/layout/WindowLayout.h"
#include "game/ui/layout/WindowLayouts.h"
#include "game/world/TimeController.h"
#include "game/world/WeatherEffect.h"

namespace catnook {

namespace {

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

}  // namespace

void BuildTimeMasks(engine::World& world, TimeController& time, const WindowLayouts& layouts,
                    engine::GameObject& interfaceRoot, engine::GameObject& loungeRoot,
                    engine::GameObject& bedroomRoot) {
    time.loungeMaskTime = RoomTint(world, loungeRoot);
    time.bedRoomMask = RoomTint(world, bedroomRoot);
    const WindowLayout mask = layouts.Get("ui/time_mask.json").Instantiate(world, &interfaceRoot);
    mask.Root().SetAsFirstSibling();  // drawn first: the windows stay bright
    time.timeMask = mask.Root().GetComponent<engine::ui::Image>();
}

void AddWeatherEffects(engine::GameObject* snow, engine::GameObject* rain, engine::Rect area, int sortingOrder) {
    if (snow) snow->AddComponent<WeatherEffect>(WeatherEffect::Snow(area, sortingOrder));
    if (rain) rain->AddComponent<WeatherEffect>(WeatherEffect::Rain(area, sortingOrder));
}

}  // namespace catnook
