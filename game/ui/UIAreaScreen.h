#pragma once

#include "engine/scene/Behaviour.h"

namespace engine::ui {
class Button;
}

namespace catnook {

class WindowLayout;

// The screen shown over an area, with its back button: the button calls
// Back from when the screen starts.
class UIAreaScreen : public engine::Behaviour {
public:
    engine::ui::Button* backBtn = nullptr;

    // Binds backBtn (the screen's layout).
    void Bind(const WindowLayout& layout);

    virtual void Back() = 0;

protected:
    void Start() override;
};

}  // namespace catnook
