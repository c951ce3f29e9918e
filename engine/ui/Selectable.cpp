#include "engine/ui/Selectable.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

void Selectable::SetInteractable(bool interactable) {
    if (interactable_ == interactable) return;
    interactable_ = interactable;
    if (!interactable) pressed_ = false;
    ApplyLook();
}

Graphic* Selectable::TargetGraphic() const {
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
    pressed_ = false;
    ApplyLook();
}

void Selectable::PointerClick() { OnClick(); }

void Selectable::OnDisable() {
    pressed_ = false;
    ApplyLook();
}

}  // namespace engine::ui
