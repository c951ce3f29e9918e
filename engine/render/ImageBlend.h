#pragma once

#include "engine/core/Color.h"
#include "engine/render/PixelRect.h"
#include "engine/render/Image.h"

namespace engine {

// Pixel work on images in memory, for pictures the player paints.

// The smallest rectangle holding both (an empty one adds nothing).
PixelRect UnionRect(PixelRect a, PixelRect b);

// Lays `src`, its colours multiplied by `tint`, over `dst` with its top-left
// corner at (left, top) in dst's pixels, as a renderer blends a sprite; the
// parts outside dst are cut off. Returns the rectangle of dst it touched
// (empty when src lies wholly outside).
PixelRect BlendOver(Image& dst, const Image& src, int left, int top, Color tint);

// Every pixel transparent black.
void ClearImage(Image& image);

// A copy resampled to width x height, nearest pixel (sizes must be above 0).
Image ScaleNearest(const Image& src, int width, int height);

// A width x height image holding `src` scaled by `scale` (nearest pixel),
// centre on centre: what falls outside is cut off, what it leaves uncovered
// is transparent. Sizes and scale must be above 0.
Image ScaleCentred(const Image& src, int width, int height, float scale);

}  // namespace engine
