#pragma once

#include <vector>

#include "engine/core/Vec2.h"

namespace engine {
class GameObject;
}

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
    // A part of the interface that keeps the pointer while the rest is
    // switched off (a guide's own buttons over the switched-off interface);
    // null for none.
    const GameObject* KeptOn() const { return keptOn_; }
    void SetKeptOn(const GameObject* root) { keptOn_ = root; }

    // The frontmost raycast target at a screen point (pixels, y down), or
    // nullptr; while switched off only those of the kept-on part.
    Graphic* Raycast(Vec2 screen) const;
    // Every raycast target there, frontmost first (while switched off, those of the kept-on part).
    std::vector<Graphic*> RaycastAll(Vec2 screen) const;

private:
    const Canvas& canvas_;
    bool enabled_ = true;
    const GameObject* keptOn_ = nullptr;
};

}  // namespace engine::ui
