/*
 * Turns text into textures and picks, for each request, a run that already exists or a new one.
 * Get tries the exact size first, then the run last used for a text whose size is changing, and
 * calls Make only when neither serves. Two maps work together: one owns the textures, the other
 * remembers how each text was last asked for. Frame numbers drive both the detection of changing
 * sizes and the dropping of old entries in Trim.
 */
#include "engine/render/GlyphRunCache.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {

GlyphRunCache::~GlyphRunCache() {
    for (auto& [key, run] : runs_) SDL_DestroyTexture(run.texture);
}

namespace {

// A run this much larger than asked still draws the text well, scaled down.
constexpr float kLargestRunAbove = 1.25f;
// A growing text's next run is made this much larger than asked, to last a few frames.
constexpr float kGrowAhead = 1.2f;

}  // namespace

// Appends without clearing, so the caller empties the key first.
void GlyphRunCache::AppendRunKey(std::string& key, const std::string& font, int pixelSize, int wrapPixels,
                                 TextAlign align, const std::string& text) {
    key.append(font).push_back('\0');
    key.append(std::to_string(pixelSize)).push_back('\0');
    key.append(std::to_string(wrapPixels)).push_back(static_cast<char>('0' + static_cast<int>(align)));
    key.append(text);
}

// The returned run belongs to the cache and stays valid until Trim drops it or the cache is
// destroyed; adding other runs does not move it.
const GlyphRunCache::Run* GlyphRunCache::Get(const std::string& text, const std::string& font, int pixelSize,
                                             int wrapPixels, TextAlign align, long frame) {
    if (text.empty() || pixelSize <= 0) return nullptr;
    textKey_.clear();
    textKey_.append(font).push_back(static_cast<char>('0' + static_cast<int>(align)));
    // Only whether the text wraps goes in, not the width, because the width may change along with
    // the size and the text must still find its last request.
    textKey_.push_back(wrapPixels > 0 ? 'w' : '-');
    textKey_.append(text);
    // A text not seen before gets an entry with pixelSize 0, which keeps it from counting as
    // moving.
    LastAsked& last = asked_[textKey_];
    // Asked at another size than in the frame before: the size is on the move.
    const bool moving = last.pixelSize > 0 && last.frame == frame - 1 && last.pixelSize != pixelSize;
    const bool growing = moving && pixelSize > last.pixelSize;
    last.pixelSize = pixelSize;
    last.frame = frame;

    key_.clear();
    AppendRunKey(key_, font, pixelSize, wrapPixels, align, text);
    if (auto it = runs_.find(key_); it != runs_.end()) {
        it->second.lastUsed = frame;
        last.runKey = key_;
        return &it->second;
    }
    if (moving) {
        // The run may have been trimmed, so it is looked up by key again. A run of size 26 serves
        // requests from 21 to 26; at 27 it would have to be enlarged and is refused.
        if (auto it = runs_.find(last.runKey); it != runs_.end() && it->second.pixelSize >= pixelSize &&
                                               it->second.pixelSize <= pixelSize * kLargestRunAbove) {
            it->second.lastUsed = frame;
            return &it->second;
        }
    }
    // Growing from 20 to 21 makes a run of size 26, the ceiling of 25.2, and a wrap width of 200
    // becomes 248. If the size then holds at 24, moving is false and an exact run is made.
    if (growing) {
        // Wrapped at the same width in the text's own units, so the lines break alike.
        const int ahead = static_cast<int>(std::ceil(pixelSize * kGrowAhead));
        const int wrapAhead = wrapPixels > 0 ? std::max(1, static_cast<int>(std::lround(
                                                               static_cast<double>(wrapPixels) * ahead / pixelSize)))
                                             : 0;
        key_.clear();
        AppendRunKey(key_, font, ahead, wrapAhead, align, text);
        last.runKey = key_;
        if (auto it = runs_.find(key_); it != runs_.end()) {
            it->second.lastUsed = frame;
            return &it->second;
        }
        return &Make(text, font, ahead, wrapAhead, align, frame);
    }
    last.runKey = key_;
    return &Make(text, font, pixelSize, wrapPixels, align, frame);
}

// Rasterises the run key_ names.
GlyphRunCache::Run& GlyphRunCache::Make(const std::string& text, const std::string& font, int pixelSize,
                                        int wrapPixels, TextAlign align, long frame) {
    TTF_Font* ttf = fonts_.Get(font, pixelSize);
    const SDL_Color white{255, 255, 255, 255};
    SDL_Surface* surface = nullptr;
    // Lines broken by the caller ('\n') draw through the wrapping call too, which with no width breaks only there.
    if (wrapPixels > 0 || text.find('\n') != std::string::npos) {
        // The alignment is a setting of the font, which other runs share, so it is set before each
        // wrapped drawing.
        TTF_SetFontWrappedAlign(ttf, align == TextAlign::Left    ? TTF_WRAPPED_ALIGN_LEFT
                                     : align == TextAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                 : TTF_WRAPPED_ALIGN_CENTER);
        surface = TTF_RenderUTF8_Blended_Wrapped(ttf, text.c_str(), white, static_cast<Uint32>(wrapPixels));
    } else {
        surface = TTF_RenderUTF8_Blended(ttf, text.c_str(), white);
    }
    if (!surface) throw std::runtime_error("cannot draw text \"" + text + "\": " + TTF_GetError());
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    Run run{texture, surface->w, surface->h, pixelSize, frame};
    // The surface's size is already copied, and freeing it before the texture check covers the
    // failure path too.
    SDL_FreeSurface(surface);
    if (!texture) throw std::runtime_error(std::string("cannot upload text: ") + SDL_GetError());
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return runs_.emplace(key_, run).first->second;
}

// With frame 100 and keepFrames 60, a run last used in frame 40 stays and one from frame 39 goes.
// Pointers from Get to dropped runs become invalid.
void GlyphRunCache::Trim(long frame, long keepFrames) {
    for (auto it = runs_.begin(); it != runs_.end();) {
        if (frame - it->second.lastUsed > keepFrames) {
            SDL_DestroyTexture(it->second.texture);
            it = runs_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = asked_.begin(); it != asked_.end();) {
        if (frame - it->second.frame > keepFrames) it = asked_.erase(it);
        else ++it;
    }
}

}  // namespace engine
