#pragma once

#include "engine/core/Vec2.h"
#include "engine/scene/Behaviour.h"

namespace engine::ui {

class Graphic;

// Base of the interface controls that take taps (buttons, toggles, sliders,
// input fields). The canvas gives a control the pointer
// when the frontmost raycast target under it is one of the control's own
// graphics or lies below the control's object.
class Selectable : public Behaviour {
public:
    // A control that is not interactable shows its disabled look and takes no taps.
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable);
    bool IsPressed() const { return pressed_; }

    // The graphic whose look follows the control's state; by default the
    // object's own graphic.
    Graphic* TargetGraphic() const;
    void SetTargetGraphic(Graphic* graphic);

    // Called by the canvas: the pointer went down on this control, went up
    // again (anywhere), and went up over it after going down on it.
    void PointerDown();
    void PointerUp();
    void PointerClick();
    // A control that takes drags (a slider) gets the pointer, in canvas units,
    // on the press and every frame it is held; drag handlers above it then
    // never see the drag.
    virtual bool TakesDrag() const { return false; }
    virtual void PointerDrag(Vec2 /*canvasPoint*/) {}

protected:
    // The press is over: the pointer let go, or the control was switched
    // off or hidden under it.
    virtual void Released() {}

    // Show the look of the current state (normal, pressed or disabled).
    virtual void ApplyLook() {}
    virtual void OnClick() {}
    void Awake() override { ApplyLook(); }
    void OnDisable() override;

private:
    bool interactable_ = true;
    bool pressed_ = false;
    Graphic* targetGraphic_ = nullptr;
    bool targetSet_ = false;
};

}  // namespace engine::ui
