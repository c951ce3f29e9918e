#pragma once

#include "engine/scene/Behaviour.h"

namespace engine::ui {
class Button;
}

namespace catnook {

class WindowLayout;

// The food floor's screen: its back button goes to the lounge, unless the
// player is busy (the tutorial, the cat food popup or any blocking window).
class UIFoodFloor : public engine::Behaviour {
public:
    engine::ui::Button* backBtn = nullptr;

    // Binds backBtn (ui/food_floor.json).
    void Bind(const WindowLayout& layout);

    void Back();

protected:
    void Start() override;
};

}  // namespace catnook
