#pragma once

#include "engine/scene/Behaviour.h"

namespace engine {
class Input;
}
namespace engine::ui {
class Button;
}

namespace catnook {

// The desktop's keys over the interface: Escape closes the topmost window
// (or opens the menu when none is open) and Enter presses the top window's
// default button. A key presses a button only where a tap on it would land,
// so the keys reach nothing that is covered, fading out or switched off
// (the guided first run's own controls stay the only ones that take input).
class UIKeyboard : public engine::Behaviour {
public:
    explicit UIKeyboard(const engine::Input& input) : input_(input) {}

protected:
    void Update() override;

private:
    void Escape();
    void Enter();
    // Clicks the button when a tap at its centre would reach it.
    void Press(engine::ui::Button* button);

    const engine::Input& input_;
};

}  // namespace catnook
