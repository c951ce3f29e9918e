#pragma once

#include "engine/core/Affine.h"
#include "engine/core/Vec2.h"

namespace engine {

// The orthographic camera looking at the world. It shows `HalfHeight` world
// units above and below its position; the width follows the window's aspect.
// A least half-width (0 unless set) keeps a box in view on every window: one
// narrower than the box shows more height instead, so nothing is stretched
// or cut. At 1280x720 one world unit is 100 pixels.
class Camera {
public:
    static constexpr float kDefaultHalfHeight = 3.6f;

    Vec2 Position() const { return position_; }
    void SetPosition(Vec2 p) { position_ = p; }
    // On the current viewport.
    float HalfHeight() const { return HalfHeightFor(width_, height_); }
    float HalfHeightFor(int widthPx, int heightPx) const;
    void SetHalfHeight(float h) { if (h > 0) halfHeight_ = h; }
    // The world box (half sizes) that stays in view whatever the window's shape.
    void SetView(Vec2 leastHalfSize);
    float MinHalfWidth() const { return minHalfWidth_; }

    // Size of the screen the camera projects to, in pixels (the world keeps it
    // in step with World::SetScreenSize).
    void SetViewport(int widthPx, int heightPx);
    int ViewportWidth() const { return width_; }
    int ViewportHeight() const { return height_; }

    float PixelsPerUnit(int widthPx, int heightPx) const { return heightPx / (2.0f * HalfHeightFor(widthPx, heightPx)); }
    float HalfWidth() const { return HalfHeight() * width_ / static_cast<float>(height_); }
    // Screen pixels (y down) from world units, for a screen of the given size.
    Affine WorldToScreenMatrix(int widthPx, int heightPx) const;

    // On the current viewport; world points at depth 0.
    Vec2 WorldToScreen(Vec2 world) const { return WorldToScreenMatrix(width_, height_).Apply(world); }
    Vec2 ScreenToWorld(Vec2 screen) const { return WorldToScreenMatrix(width_, height_).Inverse().Apply(screen); }

private:
    Vec2 position_;
    float halfHeight_ = kDefaultHalfHeight;
    float minHalfWidth_ = 0;
    int width_ = 1280;
    int height_ = 720;
};

}  // namespace engine
