/*
 * Maps a pointer position to hue, saturation and value, and puts the handles where those values
 * lie. PointerDrag chooses a part on the first point of a press and keeps it until ApplyLook sees
 * the control released. SetColor and PointerDrag both move the handles through Place, but only the
 * drag notifies listeners.
 */
#include "engine/ui/ColorPicker.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

void ColorPicker::SetParts(const Parts& parts) {
    parts_ = parts;
    Place();
}

void ColorPicker::SetColor(const Color& color) {
    const Hsv hsv = ToHsv(color);
    // Grey has no hue and black no saturation: keep what the player chose last.
    if (hsv.s > 0 && hsv.v > 0) hsv_.h = hsv.h;
    if (hsv.v > 0) hsv_.s = hsv.s;
    hsv_.v = hsv.v;
    alpha_ = color.a;
    Place();
}

bool ColorPicker::Inside(const RectTransform* rect, Vec2 canvasPoint) {
    if (!rect) return false;
    // The point is taken back into the rect's own space, so the test holds for a moved or scaled
    // rect too.
    const Vec2 local = rect->Object().WorldMatrix().Inverse().Apply(canvasPoint);
    const Rect r = rect->LocalRect();
    return local.x >= r.x && local.x <= r.x + r.w && local.y >= r.y && local.y <= r.y + r.h;
}

Vec2 ColorPicker::Fraction(const RectTransform* rect, Vec2 canvasPoint) {
    const Vec2 local = rect->Object().WorldMatrix().Inverse().Apply(canvasPoint);
    const Rect r = rect->LocalRect();
    if (r.w <= 0 || r.h <= 0) return {0, 0};
    // Clamped so a drag past the edge stays at 0 or 1: 250 units along a 200 wide square gives 1.
    return {std::clamp((local.x - r.x) / r.w, 0.0f, 1.0f), std::clamp((local.y - r.y) / r.h, 0.0f, 1.0f)};
}

void ColorPicker::PointerDrag(Vec2 canvasPoint) {
    if (dragging_ == Part::None) {
        if (Inside(parts_.square, canvasPoint)) dragging_ = Part::Square;
        else if (Inside(parts_.hueStrip, canvasPoint)) dragging_ = Part::Hue;
        else dragging_ = Part::Outside;
    }
    // Remembered for the whole press, so sliding in from outside does not grab a handle.
    if (dragging_ == Part::Outside) return;
    const Hsv before = hsv_;
    if (dragging_ == Part::Square) {
        const Vec2 t = Fraction(parts_.square, canvasPoint);
        hsv_.s = t.x;
        hsv_.v = t.y;
    } else {
        hsv_.h = Fraction(parts_.hueStrip, canvasPoint).y;
    }
    Place();
    if (hsv_.h != before.h || hsv_.s != before.s || hsv_.v != before.v) onValueChanged_.Invoke(GetColor());
}

void ColorPicker::ApplyLook() {
    if (!IsPressed()) dragging_ = Part::None;
}

void ColorPicker::Place() {
    if (parts_.squareBase) parts_.squareBase->SetColor(FromHsv({hsv_.h, 1, 1}));
    if (parts_.squareHandle) parts_.squareHandle->SetAnchors({hsv_.s, hsv_.v}, {hsv_.s, hsv_.v});
    if (parts_.hueHandle) {
        // Only the vertical anchors follow the hue; the horizontal ones keep what the layout gave
        // them.
        const Vec2 min = parts_.hueHandle->AnchorMin(), max = parts_.hueHandle->AnchorMax();
        parts_.hueHandle->SetAnchors({min.x, hsv_.h}, {max.x, hsv_.h});
    }
}

}  // namespace engine::ui
