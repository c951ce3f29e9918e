#pragma once

#include <vector>

#include "engine/core/Vec2.h"

namespace engine::ui {

class Canvas;
class Graphic;

// Finds the interface graphics under a screen point. Switching it off makes
// the whole interface ignore the pointer (taps then fall through to the world).
class PointerHitTester {
public:
    explicit PointerHitTester(const Canvas& canvas) : canvas_(canvas) {}

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled) { enabled_ = enabled; }

    // The frontmost raycast target at a screen point (pixels, y down), or
    // nullptr; always nullptr while switched off.
    Graphic* Raycast(Vec2 screen) const;
    // Every raycast target there, frontmost first (empty while switched off).
    std::vector<Graphic*> RaycastAll(Vec2 screen) const;

private:
    const Canvas& canvas_;
    bool enabled_ = true;
};

}  // namespace engine::ui
