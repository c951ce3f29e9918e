#pragma once

#include "engine/core/Vec2.h"
#include "engine/render/DrawList.h"

namespace engine {

// Screen pixels per art pixel a sprite item needs to look sharp, the larger of
// its two axes. A nine-sliced axis shows its art at the borders' scale (one
// art pixel a local unit); only its middle stretches, and stretching it needs
// no finer raster.
float SpriteScreenScale(const DrawItem& item, Vec2 artSize);

}  // namespace engine
