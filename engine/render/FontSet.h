#pragma once

#include <SDL_ttf.h>

#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Vec2.h"

namespace engine {

// TrueType fonts by name and pixel size. A font's name is its file name
// without extension ("Quicksand-Bold"), looked up in the given folders first,
// then in the system's Quicksand and DejaVu folders. The empty name is the
// default font: Quicksand Bold, or DejaVu Sans where Quicksand is missing.
class FontSet {
public:
    explicit FontSet(std::vector<std::filesystem::path> folders = {});
    ~FontSet();
    FontSet(const FontSet&) = delete;
    FontSet& operator=(const FontSet&) = delete;

    // Throws std::runtime_error naming the font when it cannot be found or opened.
    TTF_Font* Get(const std::string& name, int pixelSize);
    // Width and height of one line of text at a font size in any unit,
    // measured at one pixel size and scaled, so that it does not depend on the
    // screen. Throws as Get.
    Vec2 MeasureLine(const std::string& text, const std::string& name, float fontSize);

private:
    std::filesystem::path Resolve(const std::string& name) const;

    std::vector<std::filesystem::path> folders_;
    std::map<std::string, std::filesystem::path> paths_;
    std::map<std::pair<std::string, int>, TTF_Font*> open_;
};

}  // namespace engine
