#pragma once

#include <array>

#include "engine/scene/Behaviour.h"
#include "game/core/GameManager.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
}

namespace catnook {

class IPopup;
class UIWeatherItem;
class WindowLayout;

// The weather window opened from the menu: the five-day forecast, today
// first, and today's heart reward, taken once a day.
class UIWeatherPopup : public engine::Behaviour {
public:
    // One per forecast day, in day order (ui/weather.json: day0 .. day4).
    std::array<UIWeatherItem*, GameManager::kForecastDays> items{};
    // The window's badge: today's reward is still there.
    engine::GameObject* gotLoveGo = nullptr;
    engine::ui::Button* closeBtn = nullptr;
    // The menu's badge of the same meaning; hidden with the collect. Set by
    // whoever builds the menu (null without one).
    engine::GameObject* canGetLoveGo = nullptr;
    // The window it opens over (the menu): covered while this one shows,
    // and closing this one too. Set by whoever builds the menu.
    IPopup* parent = nullptr;

    // Binds the widgets of ui/weather.json and adds the day entries.
    void Bind(const WindowLayout& layout);

    void OnShow();
    void OnClose();
    // The get button of today's entry: pays today's reward once.
    void Collect();

protected:
    void Awake() override;
};

}  // namespace catnook
