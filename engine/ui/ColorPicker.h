#pragma once

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/core/Hsv.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class Graphic;
class RectTransform;

// Picks a colour by hue, saturation and value: a square below the control
// (saturation left to right, value bottom to top) and a hue strip (red at
// the bottom, round the colour wheel to red again at the top). Pressing on
// one of them and dragging changes the colour at once; the drag stays with
// the part it started on. The square's base graphic is tinted with the pure
// hue, so art laid over it (white to the left, black to the bottom) shows
// the whole square. Each handle sits at its value by its anchors.
class ColorPicker : public Selectable {
public:
    struct Parts {
        RectTransform* square = nullptr;
        Graphic* squareBase = nullptr;  // tinted with the hue; may be left out
        RectTransform* squareHandle = nullptr;
        RectTransform* hueStrip = nullptr;
        RectTransform* hueHandle = nullptr;
    };

    void SetParts(const Parts& parts);

    Color GetColor() const { return FromHsv(hsv_, alpha_); }
    Hsv GetHsv() const { return hsv_; }
    // Does not notify: whoever sets the colour knows it.
    void SetColor(const Color& color);

    // Every change the player makes, as it happens.
    Event<Color>& OnValueChanged() { return onValueChanged_; }

    bool TakesDrag() const override { return true; }
    void PointerDrag(Vec2 canvasPoint) override;

protected:
    // A release ends the drag of the part it started on.
    void ApplyLook() override;

private:
    // None until a press picks its part; Outside: it began on neither.
    enum class Part { None, Square, Hue, Outside };

    // The point in a part's rect, 0..1 on both axes, when it lies inside.
    static bool Inside(const RectTransform* rect, Vec2 canvasPoint);
    static Vec2 Fraction(const RectTransform* rect, Vec2 canvasPoint);
    void Place();

    Parts parts_;
    Hsv hsv_{0, 0, 0};
    float alpha_ = 1;
    Part dragging_ = Part::None;
    Event<Color> onValueChanged_;
};

}  // namespace engine::ui
