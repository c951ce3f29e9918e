#pragma once

#include "engine/scene/Behaviour.h"

namespace engine::ui {
class Button;
}

namespace catnook {

// The garden's screen: its back button goes to the lounge.
class UIGarden : public engine::Behaviour {
public:
    engine::ui::Button* backBtn = nullptr;

    void Back();

protected:
    void Start() override;
};

}  // namespace catnook
