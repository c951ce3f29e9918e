#pragma once

#include <filesystem>
#include <string_view>

#include "engine/core/Vec2.h"

namespace engine {

// The size of an SVG drawing in reference pixels, read from the root
// element's viewBox (or its width and height) without rasterising.
// Throws std::runtime_error saying what is wrong with the text.
Vec2 ParseSvgSize(std::string_view svgText);
// Same for a file; the error names the file.
Vec2 ReadSvgSize(const std::filesystem::path& path);

}  // namespace engine
