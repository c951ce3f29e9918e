#pragma once

#include "engine/core/Vec2.h"

namespace engine {

// The primary pointer this frame. Position in window pixels (y down).
struct PointerState {
    Vec2 position;
    bool pressed = false;   // went down this frame
    bool held = false;      // is down now
    bool released = false;  // went up this frame
};

// Input as the game reads it. The app fills it from SDL events; the harness
// fills it directly. Touches act as the pointer.
class Input {
public:
    const PointerState& Pointer() const { return pointer_; }
    int TouchCount() const { return touchCount_; }
    // Device tilt in g (x right, y up); on desktop keys or the mouse stand in.
    Vec2 Acceleration() const { return acceleration_; }

    // Called once at the start of every frame, before events are fed.
    void BeginFrame() { pointer_.pressed = false; pointer_.released = false; }

    void PointerDown(Vec2 p) { pointer_.position = p; pointer_.pressed = true; pointer_.held = true; }
    void PointerMove(Vec2 p) { pointer_.position = p; }
    void PointerUp(Vec2 p) { pointer_.position = p; pointer_.released = true; pointer_.held = false; }
    void SetTouchCount(int n) { touchCount_ = n; }
    void SetAcceleration(Vec2 a) { acceleration_ = a; }

private:
    PointerState pointer_;
    int touchCount_ = 0;
    Vec2 acceleration_;
};

}  // namespace engine
