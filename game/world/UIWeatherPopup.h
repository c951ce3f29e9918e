#pragma once

#include "engine/scene/Behaviour.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace catnook {

class WindowLayout;

// Stand-in for the weather window until the forecast and its daily reward
// are built: it names today's weather and closes.
class UIWeatherPopup : public engine::Behaviour {
public:
    engine::ui::Text* todayTxt = nullptr;
    engine::ui::Button* closeBtn = nullptr;

    // Binds todayTxt and closeBtn (ui/weather.json).
    void Bind(const WindowLayout& layout);

    void OnShow();
    void OnClose();

protected:
    void Awake() override;
};

}  // namespace catnook
