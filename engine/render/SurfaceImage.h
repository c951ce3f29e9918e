#pragma once

#include <SDL.h>

#include "engine/render/Image.h"

namespace engine {

// Copies between SDL surfaces (any format) and our RGBA images.
Image ImageFromSurface(SDL_Surface* surface);
// A new RGBA32 surface holding a copy of the pixels; the caller frees it.
SDL_Surface* SurfaceFromImage(const Image& image);

}  // namespace engine
