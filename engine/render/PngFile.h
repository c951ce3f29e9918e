#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/Vec2.h"
#include "engine/render/Image.h"

namespace engine {

// PNG encode and decode. Both throw std::runtime_error naming the file.
// Saving writes a temporary file next to the target and renames it, so a
// failed save never leaves half a picture behind.
void SavePng(const Image& image, const std::filesystem::path& path);
Image LoadPng(const std::filesystem::path& path);
// The same in memory, for pictures kept through the game's storage. Encoding
// favours speed over size (a screen-sized picture in a few milliseconds).
// Decoding throws std::runtime_error naming `what` when the bytes are not a
// whole PNG.
std::string EncodePng(const Image& image);
Image DecodePng(std::string_view bytes, const std::string& what);
// The size in pixels from the file's header, without decoding it.
Vec2 ReadPngSize(const std::filesystem::path& path);

}  // namespace engine
