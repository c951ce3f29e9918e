#pragma once

#include "engine/core/Vec2.h"
#include "engine/scene/Behaviour.h"

namespace engine::ui {

// A behaviour that takes pointer drags that start on its object or below it
// (a scroll view). Once the pointer has moved past the canvas's drag
// threshold the nearest handler that accepts the motion takes over: the
// control pressed below it is let go without a click. Points are in canvas units.
class DragHandler : public Behaviour {
public:
    // Whether a drag that has moved by `delta` so far is this handler's
    // (a vertical list leaves sideways drags to a horizontal one above it).
    virtual bool AcceptsDrag(Vec2 delta) const = 0;
    virtual void BeginDrag(Vec2 start) = 0;
    // Every frame while the pointer is held, also when it did not move.
    virtual void Drag(Vec2 point) = 0;
    virtual void EndDrag() = 0;
};

}  // namespace engine::ui
