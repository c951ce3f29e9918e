#pragma once

#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/render/Image.h"

namespace engine {

// A dark cover with an oval hole whose edge fades over `feather` pixels:
// every pixel is `cover` (its alpha scaled down near the hole, zero inside).
// The oval is the one inscribed in `hole`, in the image's pixels (y down).
// Without a hole (an empty rect) the whole image is covered. Keeps the
// image's size; an image of no size stays empty.
void PaintSoftMask(Image& mask, Color cover, const Rect& hole, float feather);

}  // namespace engine
