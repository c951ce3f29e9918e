#pragma once

#include "engine/scene/Behaviour.h"

namespace engine::ui {
class Button;
}

namespace catnook {

class UISettingPopup;

// The menu's buttons: the lounge, the shop, the owned items and the settings panel.
class UIMenuPopup : public engine::Behaviour {
public:
    engine::ui::Button* loungeBtn = nullptr;
    engine::ui::Button* shopBtn = nullptr;
    engine::ui::Button* mineBtn = nullptr;
    engine::ui::Button* settingBtn = nullptr;
    UISettingPopup* setting = nullptr;

protected:
    void Awake() override;
};

}  // namespace catnook
