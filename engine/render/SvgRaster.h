#pragma once

#include <SDL.h>

#include <filesystem>

#include "engine/render/Image.h"

namespace engine {

// Rasterises an SVG file at width x height pixels (0 on one side keeps the
// aspect). Throws std::runtime_error naming the file when it cannot.
SDL_Surface* RasteriseSvgSurface(const std::filesystem::path& path, int width, int height);  // caller frees
Image RasteriseSvg(const std::filesystem::path& path, int width, int height);

}  // namespace engine
