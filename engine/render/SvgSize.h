#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/Vec2.h"

namespace engine {

// The part of the drawing's own coordinates an SVG shows: its root
// element's viewBox, or 0 0 width height.
struct SvgView {
    float x = 0, y = 0, width = 0, height = 0;
};

// Read from the root element without rasterising. Throws std::runtime_error
// saying what is wrong with the text.
SvgView ParseSvgView(std::string_view svgText);
// The size of an SVG drawing in reference pixels: its view's size.
Vec2 ParseSvgSize(std::string_view svgText);
// The same drawing showing only `view`, at one pixel a unit (a band of a
// large drawing, rasterised on its own). The text must parse.
std::string WithSvgView(std::string_view svgText, const SvgView& view);
// Same for a file; the error names the file.
Vec2 ReadSvgSize(const std::filesystem::path& path);

}  // namespace engine
