#pragma once

#include "engine/core/Event.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class RectTransform;

// A value between a minimum and a maximum, set by pressing and dragging
// along the slider's rect. The fill stretches from the start to the value
// and the handle sits at the value (both by their anchors, so they follow
// their parent's rect); either may be left out. Also a progress bar when not interactable.
class Slider : public Selectable {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    float Value() const { return value_; }
    // Clamped to the range (and rounded with whole numbers); onValueChanged
    // runs only when the value changed and `notify` is set.
    void SetValue(float value, bool notify = true);
    // 0..1 along the range.
    float NormalizedValue() const;
    void SetNormalizedValue(float t, bool notify = true);

    float MinValue() const { return min_; }
    float MaxValue() const { return max_; }
    // A range whose ends are swapped is put right; the value is clamped into it.
    void SetRange(float min, float max);
    bool WholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool whole);
    Direction GetDirection() const { return direction_; }
    void SetDirection(Direction direction);

    void SetFill(RectTransform* fill);
    void SetHandle(RectTransform* handle);

    // Every change, also each frame of a drag.
    Event<float>& OnValueChanged() { return onValueChanged_; }
    // Once a press: the value the pointer settled on when it let go (what to keep).
    Event<float>& OnReleased() { return onReleased_; }

    bool TakesDrag() const override { return true; }
    void PointerDrag(Vec2 canvasPoint) override;

protected:
    void Released() override { onReleased_.Invoke(value_); }

private:
    float Clamp(float value) const;
    void Place();

    float min_ = 0;
    float max_ = 1;
    float value_ = 0;
    bool wholeNumbers_ = false;
    Direction direction_ = Direction::LeftToRight;
    RectTransform* fill_ = nullptr;
    RectTransform* handle_ = nullptr;
    Event<float> onValueChanged_;
    Event<float> onReleased_;
};

}  // namespace engine::ui
