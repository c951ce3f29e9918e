#pragma once

#include "engine/scene/Behaviour.h"

namespace engine::ui {
class Button;
}

namespace catnook {

class WindowLayout;

// The garden's screen: its back button goes to the lounge.
class UIGarden : public engine::Behaviour {
public:
    engine::ui::Button* backBtn = nullptr;

    // Binds backBtn (ui/garden.json).
    void Bind(const WindowLayout& layout);

    void Back();

protected:
    void Start() override;
};

}  // namespace catnook
