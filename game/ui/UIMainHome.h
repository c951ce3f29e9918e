#pragma once

#include "engine/scene/Behaviour.h"

namespace engine::ui {
class Button;
}

namespace catnook {

class WindowLayout;

// The lounge's screen: its back button goes to the food floor.
class UIMainHome : public engine::Behaviour {
public:
    engine::ui::Button* backBtn = nullptr;

    // Binds backBtn (ui/main_home.json).
    void Bind(const WindowLayout& layout);

    void Back();

protected:
    void Start() override;
};

}  // namespace catnook
