/*
 * Fills an image with one colour whose alpha follows an oval hole. For each pixel centre,
 * PaintSoftMask works out how far it lies past the oval's edge, SmoothStep turns that into a share
 * of the cover's alpha, and Channel rounds it to a byte.
 */
#include "engine/render/SoftMask.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

uint8_t Channel(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

float SmoothStep(float edge0, float edge1, float x) {
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

}  // namespace

void PaintSoftMask(Image& mask, Color cover, const Rect& hole, float feather) {
    if (mask.Empty()) return;
    mask.rgba.resize(static_cast<size_t>(mask.width) * static_cast<size_t>(mask.height) * 4);
    // The radii are divisors further down, so they are used only when both are above zero.
    const bool hasHole = hole.w > 0 && hole.h > 0;
    const float rx = hole.w * 0.5f, ry = hole.h * 0.5f;
    const Vec2 c = hole.Center();
    // The minimum keeps SmoothStep's two edges apart; a feather of 0 would divide by zero.
    const float soft = std::max(feather, 0.5f);
    const uint8_t r = Channel(cover.r), g = Channel(cover.g), b = Channel(cover.b);
    for (int y = 0; y < mask.height; ++y) {
        for (int x = 0; x < mask.width; ++x) {
            float a = cover.a;
            if (hasHole) {
                const float dx = (static_cast<float>(x) + 0.5f - c.x) / rx;
                const float dy = (static_cast<float>(y) + 0.5f - c.y) / ry;
                // Distance past the oval's edge, in pixels along its shorter radius:
                // the fade is centred on the edge.
                const float past = (std::sqrt(dx * dx + dy * dy) - 1.0f) * std::min(rx, ry);
                // With soft at 10, the share is 0 at 5 pixels inside the edge, 0.5 on it and 1 at
                // 5 pixels outside.
                a *= SmoothStep(-soft * 0.5f, soft * 0.5f, past);
            }
            uint8_t* p = &mask.rgba[(static_cast<size_t>(y) * static_cast<size_t>(mask.width) + static_cast<size_t>(x)) * 4];
            p[0] = r;
            p[1] = g;
            p[2] = b;
            p[3] = Channel(a);
        }
    }
}

}  // namespace engine
