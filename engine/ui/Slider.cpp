/*
 * Keeps a value within a range and shows it by moving the anchors of a fill and a handle. Value
 * changes, including those from a drag, go through one setter that clamps, places the parts and
 * then notifies. Changing the direction or a part only places them again.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

namespace {

bool Vertical(Slider::Direction d) { return d == Slider::Direction::BottomToTop || d == Slider::Direction::TopToBottom; }
bool Reversed(Slider::Direction d) { return d == Slider::Direction::RightToLeft || d == Slider::Direction::TopToBottom; }

}  // namespace

float Slider::Clamp(float value) const {
    // Infinities go to the minimum as well, whatever their sign.
    if (!std::isfinite(value)) value = min_;
    value = std::clamp(value, min_, max_);
    return wholeNumbers_ ? std::round(value) : value;
}

void Slider::SetValue(float value, bool notify) {
    const float clamped = Clamp(value);
    if (clamped == value_) {
        // The value can stay while the range changes: 5 is halfway in 0 to 10 but a quarter in 0
        // to 20. No event runs here.
        Place();
        return;
    }
    value_ = clamped;
    Place();
    // Comes last, so a listener finds the value and the parts already updated.
    if (notify) onValueChanged_.Invoke(value_);
}

float Slider::NormalizedValue() const { return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0.0f; }

void Slider::SetNormalizedValue(float t, bool notify) { SetValue(min_ + std::clamp(t, 0.0f, 1.0f) * (max_ - min_), notify); }

void Slider::SetRange(float min, float max) {
    if (!std::isfinite(min) || !std::isfinite(max)) return;
    min_ = std::min(min, max);
    max_ = std::max(min, max);
    if (wholeNumbers_) {
        min_ = std::round(min_);
        max_ = std::round(max_);
    }
    // Fits the current value to the new range: 8 becomes 5 when the range shrinks to 0 to 5.
    SetValue(value_);
}

void Slider::SetWholeNumbers(bool whole) {
    wholeNumbers_ = whole;
    // Rounds the ends and the value when switching on; switching off does not bring the old
    // fractions back.
    SetRange(min_, max_);
}

void Slider::SetDirection(Direction direction) {
    direction_ = direction;
    Place();
}

void Slider::SetFill(RectTransform* fill) {
    fill_ = fill;
    Place();
}

void Slider::SetHandle(RectTransform* handle) {
    handle_ = handle;
    Place();
}

void Slider::PointerDrag(Vec2 canvasPoint) {
    // The canvas keeps feeding a press that a switch-off or a hide cut short.
    if (!Interactable() || !IsActiveAndEnabled()) return;
    const RectTransform* rect = Object().Rect();
    if (!rect) return;
    const Vec2 local = Object().WorldMatrix().Inverse().Apply(canvasPoint);
    const Rect r = rect->LocalRect();
    const bool vertical = Vertical(direction_);
    const float length = vertical ? r.h : r.w;
    if (length <= 0) return;
    // For a rect from -100 to 100, local x 50 gives 150 / 200 = 0.75, or 0.25 when reversed.
    // Points beyond the ends are clamped by the call below.
    float t = vertical ? (local.y - r.y) / r.h : (local.x - r.x) / r.w;
    if (Reversed(direction_)) t = 1 - t;
    SetNormalizedValue(t);
}

void Slider::Place() {
    const float t = NormalizedValue();
    const int axis = Vertical(direction_) ? 1 : 0;
    // Changes one coordinate of a copy, so the anchors across the slider keep their values.
    auto along = [&](Vec2 v, float value) {
        (axis == 0 ? v.x : v.y) = value;
        return v;
    };
    if (fill_) {
        Vec2 min = fill_->AnchorMin(), max = fill_->AnchorMax();
        if (Reversed(direction_)) {
            // A reversed fill grows from the far end: at 0.25 it covers 0.75 to 1.
            fill_->SetAnchors(along(min, 1 - t), along(max, 1));
        } else {
            fill_->SetAnchors(along(min, 0), along(max, t));
        }
    }
    if (handle_) {
        const float at = Reversed(direction_) ? 1 - t : t;
        handle_->SetAnchors(along(handle_->AnchorMin(), at), along(handle_->AnchorMax(), at));
    }
}

}  // namespace engine::ui
