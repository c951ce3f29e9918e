/*
 * Keeps the house's light in step with the local hour. OnStart starts a routine that calls SetUp
 * again and again; SetUp picks one tint layer for the area shown, hides the others, and then
 * passes the hour on to the skies and the interface. The results other code reads, isLampLit and
 * bubbleShade, are refreshed in the same pass.
 */
#include "game/world/TimeController.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/time/Clock.h"
#include "engine/ui/Image.h"
#include "game/core/GameManager.h"
#include "game/ui/UI.h"
#include "game/ui/UIGeneral.h"
#include "game/world/SkyView.h"

namespace catnook {

namespace {

template <class Layer>
void Show(Layer* layer, float alpha) {
    if (!layer) return;
    layer->SetAlpha(alpha);
    layer->Object().SetActive(true);
}

template <class Layer>
void Hide(Layer* layer) {
    if (layer) layer->Object().SetActive(false);
}

constexpr const char* kEveningSprite = "weather/tint_evening";
constexpr const char* kNightSprite = "weather/tint_night";

// Hour 6 counts as evening too, for the dawn. With IsNight (23 to 5) this covers 19 to 6 without
// overlap.
bool IsEvening(int hour) { return hour == 6 || (hour >= 19 && hour <= 22); }

}  // namespace

void TimeController::OnStart() {
    Publish();
    engine::Log::Info("TimeController started");
    StartRoutine(TintLoop());
}

engine::Routine TimeController::TintLoop() {
    const engine::WaitSeconds wait{kTimeLoop};
    for (;;) {
        SetUp();
        co_await wait;
    }
}

void TimeController::SetUp() {
    // Without a GameManager the main area is assumed, so the room layers are used.
    const AreaType area = GameManager::ins ? GameManager::ins->areaType : AreaType::Main;
    SetUp(engine::Clock::Instance().LocalNow().tm_hour, area);
}

void TimeController::SetUp(int hour, AreaType area) {
    const bool room = area == AreaType::Main || area == AreaType::Bedroom;
    const bool outdoors = area == AreaType::Garden || area == AreaType::Rooftop;
    isLampLit = IsNight(hour) || IsEvening(hour);
    // Both layers get the picture, whatever the area; by day it makes no difference, as they are
    // hidden below.
    for (engine::SpriteRenderer* mask : {loungeMaskTime, bedRoomMask})
        if (mask) mask->SetSprite(IsNight(hour) ? kNightSprite : kEveningSprite);
    // Reset first, because the full-screen and daytime branches leave the shade alone and would
    // otherwise keep the last one.
    bubbleShade = engine::Color::White();
    if (IsNight(hour) && room) {
        Show(loungeMaskTime, 1.0f);
        Show(bedRoomMask, 1.0f);
        Hide(timeMask);
        bubbleShade = kNightBubbleShade;
    } else if (IsNight(hour) && outdoors) {
        // No layer of this class is shown: the sky's own nightTint, switched on by sky->Show
        // below, darkens the area.
        Hide(timeMask);
        Hide(loungeMaskTime);
        Hide(bedRoomMask);
        bubbleShade = kNightBubbleShade;
    } else if (IsNight(hour)) {
        Show(timeMask, 1.0f);
        Hide(loungeMaskTime);
        Hide(bedRoomMask);
    } else if (IsEvening(hour) && room) {
        Show(loungeMaskTime, kRoomEveningAlpha);
        Show(bedRoomMask, kRoomEveningAlpha);
        Hide(timeMask);
        bubbleShade = kEveningBubbleShade;
    } else if (IsEvening(hour)) {
        // The garden and the rooftop come here as well in the evening, since their skies have a
        // tint for the night only.
        Show(timeMask, GetAlpha(hour));
        Hide(loungeMaskTime);
        Hide(bedRoomMask);
    } else {
        Hide(timeMask);
        Hide(loungeMaskTime);
        Hide(bedRoomMask);
    }
    const WeatherType today = Today();
    for (SkyView* sky : skies) sky->Show(today, hour);
    if (UI::ins && UI::ins->general) UI::ins->general->CheckToShowBento(hour);
}

void TimeController::Follow(SkyView& sky) {
    // The pointer is used again at each SetUp, so the sky must stay alive while it is in the list.
    skies.push_back(&sky);
    // Otherwise the new sky would wait for the next SetUp, up to kTimeLoop seconds away.
    sky.Show(Today(), engine::Clock::Instance().LocalNow().tm_hour);
}

// The first entry of Weathers is today's; with no manager or an empty list the day is sunny.
WeatherType TimeController::Today() {
    return GameManager::ins && !GameManager::ins->Weathers().empty() ? GameManager::ins->Weathers()[0]
                                                                     : WeatherType::Sunny;
}

float TimeController::GetAlpha(int hour) {
    if (hour == 6) return 0.55f;
    // Darkens by 0.15 an hour: 0.4 at 19, 0.55 at 20 and 0.7 at 21. From 22 the tint is at full
    // strength.
    if (hour >= 19 && hour <= 21) return static_cast<float>(hour - 19) * 0.15f + 0.4f;
    return 1.0f;
}

}  // namespace catnook
