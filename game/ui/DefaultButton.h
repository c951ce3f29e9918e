#pragma once

#include "engine/scene/Behaviour.h"

namespace engine::ui {
class Button;
}

namespace catnook {

// Marks the obvious answer of a window that is not one of the registry's
// popups (a notice's OK, a confirmation's yes): while it shows, Enter
// presses it if a tap on it would land. Popups name theirs in
// IPopup::defaultBtn instead.
class DefaultButton : public engine::Behaviour {
public:
    // The button on the same object.
    engine::ui::Button& Button() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

// Marks `button` as its window's default; gives it back.
engine::ui::Button& AsDefault(engine::ui::Button& button);

}  // namespace catnook
