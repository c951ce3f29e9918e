#pragma once

#include <functional>
#include <string>

#include "engine/scene/Behaviour.h"
#include "game/common/Enums.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace catnook {

class WindowLayout;

// One day of the forecast in the weather window. Today's entry also offers
// the day's heart reward.
class UIWeatherItem : public engine::Behaviour {
public:
    engine::ui::Image* icon = nullptr;
    engine::ui::Text* rewardTxt = nullptr;
    engine::ui::Text* weatherTxt = nullptr;
    engine::GameObject* rewardGo = nullptr;
    // Today's entry only; null on the others.
    engine::GameObject* gotLoveGo = nullptr;
    engine::ui::Button* getBtn = nullptr;
    bool isFirstDay = false;

    // What the get button does: the window's collect step.
    std::function<void()> onCollect;

    // Binds the widgets under `day` (a path in the window's layout, e.g.
    // "day0"); today's entry also binds gotLoveGo and getBtn.
    void Bind(const WindowLayout& layout, const std::string& day, bool firstDay);

    // Shows the day's weather; on today's entry the reward can be taken
    // when isCanGet, else it shows as taken.
    void OnShow(WeatherType type, bool isCanGet);
    // The reward was taken: the taken mark, and the button goes quiet.
    void ShowTaken();
};

}  // namespace catnook
