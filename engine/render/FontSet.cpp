/*
 * Finds font files by name, opens them with SDL_ttf once per name and pixel size, and measures
 * text with them. Get consults the open fonts, then the known paths, and searches the folders only
 * when both miss. The set owns the fonts it returns, so callers must not close them.
 */
#include "engine/render/FontSet.h"

#include <stdexcept>

namespace engine {
namespace {

constexpr const char* kDefaultFont = "Quicksand-Bold";
constexpr const char* kFallbackFont = "DejaVuSans";
constexpr int kMeasureSize = 64;  // text is measured at this pixel size, then scaled

}  // namespace

FontSet::FontSet(std::vector<std::filesystem::path> folders) : folders_(std::move(folders)) {
    folders_.emplace_back("/usr/share/fonts/truetype/quicksand");
    folders_.emplace_back("/usr/share/fonts/truetype/dejavu");
    if (TTF_Init() != 0) throw std::runtime_error(std::string("cannot start the font library: ") + TTF_GetError());
}

// Fonts must be closed while the library is still running, hence before TTF_Quit.
FontSet::~FontSet() {
    for (auto& [key, font] : open_) TTF_CloseFont(font);
    TTF_Quit();
}

// An earlier folder wins over a later one, and .ttf over .otf within a folder. The error code
// makes an unreadable folder count as a miss instead of throwing.
std::filesystem::path FontSet::Resolve(const std::string& name) const {
    std::error_code ec;
    for (const auto& folder : folders_) {
        for (const char* ext : {".ttf", ".otf"}) {
            auto candidate = folder / (name + ext);
            if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
        }
    }
    return {};
}

TTF_Font* FontSet::Get(const std::string& name, int pixelSize) {
    const auto key = std::make_pair(name, pixelSize);
    if (auto it = open_.find(key); it != open_.end()) return it->second;

    auto known = paths_.find(name);
    if (known == paths_.end()) {
        std::filesystem::path path = Resolve(name.empty() ? kDefaultFont : name);
        // Only the default font has a fallback; a missing named font throws.
        if (path.empty() && name.empty()) path = Resolve(kFallbackFont);
        if (path.empty()) throw std::runtime_error("font not found: " + (name.empty() ? std::string(kDefaultFont) : name));
        known = paths_.emplace(name, path).first;
    }
    TTF_Font* font = TTF_OpenFont(known->second.c_str(), pixelSize);
    if (!font) throw std::runtime_error("cannot open font " + known->second.string() + ": " + TTF_GetError());
    open_.emplace(key, font);
    return font;
}

Vec2 FontSet::MeasureLine(const std::string& text, const std::string& name, float fontSize) {
    TTF_Font* ttf = Get(name, kMeasureSize);
    int w = 0;
    int h = TTF_FontHeight(ttf);
    if (!text.empty() && TTF_SizeUTF8(ttf, text.c_str(), &w, &h) != 0) w = 0;
    const float k = fontSize / kMeasureSize;
    return {w * k, h * k};
}

}  // namespace engine
