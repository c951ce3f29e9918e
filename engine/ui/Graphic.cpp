/*
 * Supplies what interface drawing shares: the object's rect, empty without a RectTransform, and
 * the tinted colour faded by the caller's alpha.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

Rect Graphic::LocalRect() const {
    const RectTransform* rect = Object().Rect();
    return rect ? rect->LocalRect() : Rect{};
}

engine::Color Graphic::FinalColor(float alpha) const {
    engine::Color c = color_ * tint_;
    c.a *= alpha;
    return c;
}

}  // namespace engine::ui
