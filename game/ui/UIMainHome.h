#pragma once

#include "engine/scene/Behaviour.h"

namespace engine::ui {
class Button;
}

namespace catnook {

// The lounge's screen: its back button goes to the food floor.
class UIMainHome : public engine::Behaviour {
public:
    engine::ui::Button* backBtn = nullptr;

    void Back();

protected:
    void Start() override;
};

}  // namespace catnook
