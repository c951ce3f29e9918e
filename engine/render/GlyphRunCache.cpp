#include "engine/render/GlyphRunCache.h"

#include <SDL_ttf.h>

#include <stdexcept>

namespace engine {

GlyphRunCache::~GlyphRunCache() {
    for (auto& [key, run] : runs_) SDL_DestroyTexture(run.texture);
}

const GlyphRunCache::Run* GlyphRunCache::Get(const std::string& text, const std::string& font, int pixelSize,
                                             int wrapPixels, TextAlign align, long frame) {
    if (text.empty() || pixelSize <= 0) return nullptr;
    key_.clear();
    key_.append(font).push_back('\0');
    key_.append(std::to_string(pixelSize)).push_back('\0');
    key_.append(std::to_string(wrapPixels)).push_back(static_cast<char>('0' + static_cast<int>(align)));
    key_.append(text);
    if (auto it = runs_.find(key_); it != runs_.end()) {
        it->second.lastUsed = frame;
        return &it->second;
    }

    TTF_Font* ttf = fonts_.Get(font, pixelSize);
    const SDL_Color white{255, 255, 255, 255};
    SDL_Surface* surface = nullptr;
    // Lines broken by the caller ('\n') draw through the wrapping call too, which with no width breaks only there.
    if (wrapPixels > 0 || text.find('\n') != std::string::npos) {
        TTF_SetFontWrappedAlign(ttf, align == TextAlign::Left    ? TTF_WRAPPED_ALIGN_LEFT
                                     : align == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                 : TTF_WRAPPED_ALIGN_CENTER);
        surface = TTF_RenderUTF8_Blended_Wrapped(ttf, text.c_str(), white, static_cast<Uint32>(wrapPixels));
    } else {
        surface = TTF_RenderUTF8_Blended(ttf, text.c_str(), white);
    }
    if (!surface) throw std::runtime_error("cannot draw text \"" + text + "\": " + TTF_GetError());
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    Run run{texture, surface->w, surface->h, frame};
    SDL_FreeSurface(surface);
    if (!texture) throw std::runtime_error(std::string("cannot upload text: ") + SDL_GetError());
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return &runs_.emplace(key_, run).first->second;
}

void GlyphRunCache::Trim(long frame, long keepFrames) {
    for (auto it = runs_.begin(); it != runs_.end();) {
        if (frame - it->second.lastUsed > keepFrames) {
            SDL_DestroyTexture(it->second.texture);
            it = runs_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
