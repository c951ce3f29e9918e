#include "engine/scene/Camera.h"

namespace engine {

void Camera::SetViewport(int widthPx, int heightPx) {
    if (widthPx <= 0 || heightPx <= 0) return;
    width_ = widthPx;
    height_ = heightPx;
}

Affine Camera::WorldToScreenMatrix(int widthPx, int heightPx) const {
    const float ppu = PixelsPerUnit(heightPx);
    return {ppu, 0, 0, -ppu, widthPx * 0.5f - position_.x * ppu, heightPx * 0.5f + position_.y * ppu};
}

}  // namespace engine
