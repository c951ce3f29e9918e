#pragma once

#include <vector>

#include "engine/anim/TweenHandle.h"
#include "game/common/Enums.h"
#include "game/ui/IPopup.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class Image;
}  // namespace engine::ui

namespace catnook {

class UIMenuItem;
class UIMenuPopup;
class UISettingPopup;
class UIUnlockArea;
class UIWeatherPopup;

// The menu opened from the heads-up display: the areas, the shop, the
// owned items, the settings and today's weather.
class UIMenu : public IPopup {
public:
    // The opening: the window grows from this scale.
    static constexpr float kAnimFromScale = 0.85f;
    static constexpr float kAnimTime = 0.25f;

    UIMenuPopup* menu = nullptr;
    UISettingPopup* setting = nullptr;
    UIWeatherPopup* weatherPopup = nullptr;
    UIUnlockArea* unlockAreaPopup = nullptr;
    std::vector<UIMenuItem*> items;
    engine::ui::Image* bannerIm = nullptr;
    engine::ui::Button* weatherBtn = nullptr;
    // Today's weather reward is still there to take.
    engine::GameObject* canGetLoveGo = nullptr;
    // What the opening animation grows.
    engine::GameObject* anim = nullptr;

    // Opens as a popup with the opening animation and the banner ad; an open
    // settings panel slides in again.
    void OnShow() override;
    // Opens as a popup without the opening motion or the banner ad (the way back from the shop).
    void ShowNotAnim();
    // Closes and takes the banner ad away.
    void OnClose() override;
    // Another popup takes over: the banner goes too, or it would cover that
    // window's bottom (the edit bar, the shop's lists).
    void OnExitNotClosePopup() override;
    void ShowWeatherPopup();

protected:
    void Awake() override;

private:
    // The badge and the banner picture from today's weather.
    void ShowWeather();
    engine::TweenHandle animTween_;
};

}  // namespace catnook
