/*
 * Blends, clears and scales RGBA images on the CPU, keeping no state between calls. BlendOver
 * reports the rectangle it covered, in a form UnionRect can merge with others. The pixel loops
 * index rgba directly, so each image's buffer must hold width times height times 4 bytes. Both
 * scalers copy whole source pixels and never mix neighbours, so edges stay hard.
 */
#include "engine/render/ImageBlend.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

namespace engine {
namespace {

int Channel(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

// Empty rectangles are passed over so that their position cannot stretch the result. {0,0,2,2} and
// {5,5,1,1} give {0,0,6,6}.
PixelRect UnionRect(PixelRect a, PixelRect b) {
    if (a.Empty()) return b;
    if (b.Empty()) return a;
    const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
    return {x0, y0, x1 - x0, y1 - y0};
}

PixelRect BlendOver(Image& dst, const Image& src, int left, int top, Color tint) {
    // Clips to the target: with left at -3, drawing starts in target column 0 from source column
    // 3.
    const int x0 = std::max(0, left), y0 = std::max(0, top);
    const int x1 = std::min(dst.width, left + src.width), y1 = std::min(dst.height, top + src.height);
    if (x0 >= x1 || y0 >= y1) return {};
    const int tr = Channel(tint.r), tg = Channel(tint.g), tb = Channel(tint.b), ta = Channel(tint.a);
    for (int y = y0; y < y1; ++y) {
        const uint8_t* s = &src.rgba[(static_cast<size_t>(y - top) * src.width + (x0 - left)) * 4];
        uint8_t* d = &dst.rgba[(static_cast<size_t>(y) * dst.width + x0) * 4];
        for (int x = x0; x < x1; ++x, s += 4, d += 4) {
            // Adding 127 before dividing rounds to the nearest value: alpha 200 under tint 128
            // gives 100.
            const int sa = (s[3] * ta + 127) / 255;
            // Skipping here also keeps total at 255 or more below, so mix never divides by zero.
            if (sa == 0) continue;
            const int sr = (s[0] * tr + 127) / 255, sg = (s[1] * tg + 127) / 255, sb = (s[2] * tb + 127) / 255;
            if (sa == 255) {
                d[0] = static_cast<uint8_t>(sr);
                d[1] = static_cast<uint8_t>(sg);
                d[2] = static_cast<uint8_t>(sb);
                d[3] = 255;
                continue;
            }
            // Straight (not premultiplied) alpha: what shows through is weighted
            // by its own alpha, so paint on a clear canvas keeps its colour.
            const int below = d[3] * (255 - sa);        // 0..255², alpha left of the pixel under
            const int total = sa * 255 + below;          // output alpha times 255
            // Half-transparent white (sa 128) over opaque black gives 128 with alpha 255; over a
            // clear pixel, below is 0 and the colour stays 255. The sums stay under 17 million,
            // well within int.
            auto mix = [&](int sc, int dc) { return static_cast<uint8_t>((sc * sa * 255 + dc * below + total / 2) / total); };
            d[0] = mix(sr, d[0]);
            d[1] = mix(sg, d[1]);
            d[2] = mix(sb, d[2]);
            d[3] = static_cast<uint8_t>((total + 127) / 255);
        }
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

void ClearImage(Image& image) { std::fill(image.rgba.begin(), image.rgba.end(), uint8_t{0}); }

Image ScaleNearest(const Image& src, int width, int height) {
    if (width <= 0 || height <= 0 || src.Empty()) throw std::invalid_argument("ScaleNearest needs pixels on both sides");
    Image out;
    out.width = width;
    out.height = height;
    out.rgba.resize(static_cast<size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        // Rounds down, so the row stays below src.height; two rows stretched to four are read as
        // 0, 0, 1, 1. The wide type keeps the product from overflowing.
        const int sy = static_cast<int>(static_cast<long long>(y) * src.height / height);
        for (int x = 0; x < width; ++x) {
            const int sx = static_cast<int>(static_cast<long long>(x) * src.width / width);
            std::memcpy(&out.rgba[(static_cast<size_t>(y) * width + x) * 4],
                        &src.rgba[(static_cast<size_t>(sy) * src.width + sx) * 4], 4);
        }
    }
    return out;
}

Image ScaleCentred(const Image& src, int width, int height, float scale) {
    // Written as a negation so that a NaN scale is rejected too.
    if (width <= 0 || height <= 0 || !(scale > 0) || src.Empty())
        throw std::invalid_argument("ScaleCentred needs pixels on both sides and a scale above 0");
    Image out;
    out.width = width;
    out.height = height;
    // Pixels that fall outside the source are skipped below and keep this transparent zero.
    out.rgba.assign(static_cast<size_t>(width) * height * 4, 0);
    // The source pixel under the centre of each output pixel.
    const auto source = [scale](int at, int outLength, int srcLength) {
        // A source 4 wide in an output 8 wide at scale 1 fills columns 2 to 5. Column 1 gives
        // -0.5, which floor turns into -1 and so outside; a plain cast would give 0 and repeat the
        // edge.
        return static_cast<int>(std::floor((at + 0.5f - outLength / 2.0f) / scale + srcLength / 2.0f));
    };
    for (int y = 0; y < height; ++y) {
        const int sy = source(y, height, src.height);
        if (sy < 0 || sy >= src.height) continue;
        for (int x = 0; x < width; ++x) {
            const int sx = source(x, width, src.width);
            if (sx < 0 || sx >= src.width) continue;
            std::memcpy(&out.rgba[(static_cast<size_t>(y) * width + x) * 4],
                        &src.rgba[(static_cast<size_t>(sy) * src.width + sx) * 4], 4);
        }
    }
    return out;
}

}  // namespace engine
