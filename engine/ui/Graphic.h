#pragma once

#include "engine/core/Rect.h"
#include "engine/scene/Drawable.h"

namespace engine::ui {

// Base of the interface elements drawn in their object's rect (Image, Text).
// A raycast target is what the pointer hit tester sees; a control such as a
// Button reacts to taps on its own graphics and those of its children.
class Graphic : public Drawable {
public:
    bool RaycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool target) { raycastTarget_ = target; }

    // Set by a control for its pressed or disabled look; multiplies the colour.
    const engine::Color& Tint() const { return tint_; }
    void SetTint(const engine::Color& tint) { tint_ = tint; }

    // The object's rect in its local space.
    Rect LocalRect() const;

protected:
    engine::Color FinalColor(float alpha) const;

private:
    bool raycastTarget_ = true;
    engine::Color tint_ = engine::Color::White();
};

}  // namespace engine::ui
