#pragma once

#include <filesystem>

#include "engine/render/SpriteLibrary.h"

namespace engine {

// Registers every .svg and .png under `artDir` (recursively). A sprite's name
// is its path relative to `artDir` without the extension ("cats/tabby_head");
// its size comes from the SVG's viewBox or the PNG's header, so nothing is
// rasterised here. Pivots are the centre unless `artDir/pivots.json` gives
// one ({"name": [x, y]}, fractions from the bottom-left). Throws std::runtime_error naming the first bad file.
// Returns the number of sprites registered.
size_t LoadSpriteFolder(SpriteLibrary& library, const std::filesystem::path& artDir);

}  // namespace engine
