#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneSingleton.h"

namespace engine {
class Input;
}
namespace engine::ui {
class Button;
}

namespace catnook {

class DefaultButton;

// The desktop's keys over the interface: Escape closes the topmost window
// (or opens the menu when none is open) and Enter presses the top window's
// default button (that of a notice over everything, else the top popup's);
// on the start screen Enter presses the form's log-in. A key presses a button
// only where a tap on it would land, so the keys reach nothing that is
// covered, fading out or switched off (the guided first run's own controls
// stay the only ones that take input).
class UIKeyboard : public engine::Behaviour, public engine::SceneSingleton<UIKeyboard> {
public:
    explicit UIKeyboard(const engine::Input& input) : input_(input) { Publish(); }

    // A window that is no popup showed or hid its default button.
    void OnDefaultShown(DefaultButton& button);
    void OnDefaultHidden(DefaultButton& button);

protected:
    void Update() override;

private:
    void Escape();
    void Enter();
    // Clicks the button when a tap at its centre would reach it; false when it would not.
    bool Press(engine::ui::Button* button);

    const engine::Input& input_;
    // Those on screen, the one shown last at the end.
    std::vector<DefaultButton*> shownDefaults_;
};

}  // namespace catnook
