/*
 * Converts between Color and Hsv over six hue sectors; ToHsv drops the alpha, so a round trip must
 * pass it to FromHsv again.
 */
#pragma once

#include <algorithm>
#include <cmath>

#include "engine/core/Color.h"

namespace engine {

// Hue, saturation and value, each 0..1 (hue 0 and 1 are both red).
struct Hsv {
    float h = 0;
    float s = 0;
    float v = 0;
};

inline Hsv ToHsv(const Color& c) {
    const float max = std::max({c.r, c.g, c.b});
    const float min = std::min({c.r, c.g, c.b});
    const float d = max - min;
    Hsv out{0, max > 0 ? d / max : 0, max};
    // Greys have no hue: it stays 0, and the divisions by d are skipped.
    if (d <= 0) return out;
    float h;
    if (max == c.r) h = (c.g - c.b) / d;
    else if (max == c.g) h = 2 + (c.b - c.r) / d;
    else h = 4 + (c.r - c.g) / d;
    h /= 6;
    // Reds leaning to blue come out negative: (1, 0, 0.5) gives -0.083, which wraps to 0.917.
    out.h = h < 0 ? h + 1 : h;
    return out;
}

// Opaque unless an alpha is given.
inline Color FromHsv(const Hsv& hsv, float alpha = 1) {
    const float h = std::clamp(hsv.h, 0.0f, 1.0f) * 6;
    const float s = std::clamp(hsv.s, 0.0f, 1.0f);
    const float v = std::clamp(hsv.v, 0.0f, 1.0f);
    // Hue 1 scales to 6; held to sector 5 with f = 1, it gives {v, p, p}, the same as hue 0.
    const int sector = std::min(static_cast<int>(std::floor(h)), 5);
    const float f = h - sector;
    const float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
    switch (sector) {
        case 0: return {v, t, p, alpha};
        case 1: return {q, v, p, alpha};
        case 2: return {p, v, t, alpha};
        case 3: return {p, q, v, alpha};
        case 4: return {t, p, v, alpha};
        default: return {v, p, q, alpha};
    }
}

}  // namespace engine
