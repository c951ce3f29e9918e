/*
 * Works out how much of the world a screen shows and maps world units to its pixels.
 */
#include "engine/scene/Camera.h"

#include <algorithm>

namespace engine {

void Camera::SetViewport(int widthPx, int heightPx) {
    // Keeping the last valid size spares HalfWidth a division by 0.
    if (widthPx <= 0 || heightPx <= 0) return;
    width_ = widthPx;
    height_ = heightPx;
}

float Camera::HalfHeightFor(int widthPx, int heightPx) const {
    if (widthPx <= 0 || heightPx <= 0) return halfHeight_;
    // With half-height 3.6 and least half-width 6.4, a square window shows 6.4.
    return std::max(halfHeight_, minHalfWidth_ * static_cast<float>(heightPx) / static_cast<float>(widthPx));
}

void Camera::SetView(Vec2 leastHalfSize) {
    if (leastHalfSize.x < 0 || leastHalfSize.y <= 0) return;
    halfHeight_ = leastHalfSize.y;
    minHalfWidth_ = leastHalfSize.x;
}

Affine Camera::WorldToScreenMatrix(int widthPx, int heightPx) const {
    const float ppu = PixelsPerUnit(widthPx, heightPx);
    // Negative y scale because screen y points down; the camera's position lands mid-screen.
    return {ppu, 0, 0, -ppu, widthPx * 0.5f - position_.x * ppu, heightPx * 0.5f + position_.y * ppu};
}

}  // namespace engine
