/*
 * Tracks the press and keeps the look in step with it. Whichever way a press ends, the flag is
 * cleared by an exchange, so the release hook runs at most once per press.
 */
#include "engine/ui/Selectable.h"

#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

void Selectable::SetInteractable(bool interactable) {
    if (interactable_ == interactable) return;
    interactable_ = interactable;
    const bool endsPress = !interactable && std::exchange(pressed_, false);
    ApplyLook();
    // Runs last, so an override sees the new state and look.
    if (endsPress) Released();
}

Graphic* Selectable::TargetGraphic() const {
    // The flag tells a graphic explicitly set to null from one never set.
    return targetSet_ ? targetGraphic_ : Object().GetComponent<Graphic>();
}

void Selectable::SetTargetGraphic(Graphic* graphic) {
    targetGraphic_ = graphic;
    targetSet_ = true;
    ApplyLook();
}

void Selectable::PointerDown() {
    pressed_ = true;
    ApplyLook();
}

void Selectable::PointerUp() {
    const bool wasPressed = std::exchange(pressed_, false);
    ApplyLook();
    if (wasPressed) Released();
}

void Selectable::PointerClick() { OnClick(); }

void Selectable::OnDisable() {
    const bool wasPressed = std::exchange(pressed_, false);
    ApplyLook();
    if (wasPressed) Released();
}

}  // namespace engine::ui
