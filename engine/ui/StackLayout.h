#pragma once

#include "engine/scene/Behaviour.h"

namespace engine::ui {

// Places the active children of its object one after another, top to bottom
// or left to right, from the padding in, with spacing between them; across
// the stack each child sits at the start, the middle or the end. With
// fitContent the object's own size along the stack follows the children (a
// scroll view's content; give it a top pivot for a vertical stack and a left
// pivot for a horizontal one so it grows away from its start).
// Children keep their own sizes. Runs every frame after the updates, and at once on Rebuild.
class StackLayout : public Behaviour {
public:
    enum class Axis { Vertical, Horizontal };
    // Across the stack: Start is the left of a vertical stack and the top of a horizontal one.
    enum class Align { Start, Center, End };

    struct Padding {
        float left = 0, bottom = 0, right = 0, top = 0;
    };

    Axis GetAxis() const { return axis_; }
    void SetAxis(Axis axis) { axis_ = axis; }
    float Spacing() const { return spacing_; }
    void SetSpacing(float spacing) { spacing_ = spacing; }
    const Padding& GetPadding() const { return padding_; }
    void SetPadding(const Padding& padding) { padding_ = padding; }
    Align CrossAlign() const { return align_; }
    void SetCrossAlign(Align align) { align_ = align; }
    bool FitContent() const { return fitContent_; }
    void SetFitContent(bool fit) { fitContent_ = fit; }

    void Rebuild();

protected:
    void Awake() override { Rebuild(); }
    void LateUpdate() override { Rebuild(); }

private:
    Axis axis_ = Axis::Vertical;
    float spacing_ = 0;
    Padding padding_;
    Align align_ = Align::Start;
    bool fitContent_ = false;
};

}  // namespace engine::ui
