/*
 * Reports a marked button to the keyboard handler whenever its object is enabled or disabled.
 */
#include "game/ui/DefaultButton.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "game/ui/UIKeyboard.h"

namespace catnook {

// The object must carry a Button, as the result is dereferenced.
engine::ui::Button& DefaultButton::Button() const { return *Object().GetComponent<engine::ui::Button>(); }

engine::ui::Button& AsDefault(engine::ui::Button& button) {
    // Marking the same button twice adds only one component.
    if (!button.Object().GetComponent<DefaultButton>()) button.Object().AddComponent<DefaultButton>();
    return button;
}

void DefaultButton::OnEnable() {
    if (UIKeyboard::ins) UIKeyboard::ins->OnDefaultShown(*this);
}

void DefaultButton::OnDisable() {
    if (UIKeyboard::ins) UIKeyboard::ins->OnDefaultHidden(*this);
}

}  // namespace catnook
