#pragma once

#include "game/ui/IPopup.h"

namespace catnook {

class UIMenuPopup;
class UISettingPopup;
class UIWeatherPopup;

// The menu opened from the heads-up display.
class UIMenu : public IPopup {
public:
    UIMenuPopup* menu = nullptr;
    UISettingPopup* setting = nullptr;
    UIWeatherPopup* weatherPopup = nullptr;

    // Opens as a popup; an open settings panel slides in again.
    void OnShow() override;
    // Opens as a popup without the opening motion (the way back from the shop).
    void ShowNotAnim();
};

}  // namespace catnook
