#pragma once

#include "engine/core/Vec2.h"

namespace catnook {

// What the drawing canvas reads of one frame's input.
struct DrawInput {
    engine::Vec2 pointer;               // world position through the drawing camera
    bool pressed = false;               // went down this frame
    bool held = false;
    bool released = false;
    bool pressedOnDrawingArea = false;  // the press landed on the drawing area, and it takes taps
    float deltaTime = 0;
};

}  // namespace catnook
