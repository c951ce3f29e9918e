/*
 * Measures how long the transform makes each local unit vector, then spreads that over the art's
 * pixels on axes that are not sliced.
 */
#include "engine/render/SpriteScale.h"

#include <algorithm>

namespace engine {

float SpriteScreenScale(const DrawItem& item, Vec2 artSize) {
    const float* s = item.slice;
    const float unitW = item.transform.ApplyVector({1, 0}).Length();
    const float unitH = item.transform.ApplyVector({0, 1}).Length();
    // At unit length 1, a width of 100 over 50 art pixels gives 2.
    const float scaleX = s[0] > 0 || s[2] > 0 ? unitW : unitW * item.size.x / artSize.x;
    const float scaleY = s[1] > 0 || s[3] > 0 ? unitH : unitH * item.size.y / artSize.y;
    return std::max(scaleX, scaleY);
}

}  // namespace engine
