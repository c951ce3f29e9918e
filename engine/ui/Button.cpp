/*
 * Turns a click into the optional sound and then the listeners, and sets the target graphic's look
 * from the control's state.
 */
#include "engine/ui/Button.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"

namespace engine::ui {

void Button::Click() {
    if (Interactable() && IsActiveAndEnabled()) OnClick();
}

void Button::OnClick() {
    if (playsClickSound_) GetWorld().Canvas().PlayClickSound();
    onClick_.Invoke();
}

void Button::ApplyLook() {
    Graphic* target = TargetGraphic();
    if (!target) return;
    const bool disabled = !Interactable();
    // Disabled wins over a press still held, for the tint and the sprite alike.
    const bool pressed = IsPressed() && !disabled;
    target->SetTint(disabled ? looks_.disabled : pressed ? looks_.pressed : looks_.normal);
    if (auto* image = dynamic_cast<Image*>(target)) {
        image->SetOverrideSprite(disabled ? looks_.disabledSprite : pressed ? looks_.pressedSprite : kNoSprite);
    }
}

}  // namespace engine::ui
