#pragma once

#include <SDL.h>

#include <string>
#include <unordered_map>

#include "engine/render/DrawList.h"
#include "engine/render/FontSet.h"

namespace engine {

// Text rasterised once per (text, font, pixel size, wrap width, alignment)
// and kept as a white texture that draws tint with vertex colours. Runs not
// drawn for a while are dropped. A text whose size changes from frame to
// frame (a window popping open) is drawn from a run a little larger than
// asked, made ahead of the growth, instead of a new run every frame; once
// its size holds, it gets a run of its own size again.
class GlyphRunCache {
public:
    struct Run {
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        int pixelSize = 0;  // may be larger than asked: scale width and height by asked / pixelSize
        long lastUsed = 0;
    };

    GlyphRunCache(SDL_Renderer* renderer, FontSet& fonts) : renderer_(renderer), fonts_(fonts) {}
    ~GlyphRunCache();
    GlyphRunCache(const GlyphRunCache&) = delete;
    GlyphRunCache& operator=(const GlyphRunCache&) = delete;

    // nullptr for empty text. wrapPixels 0: no wrapping, lines end only at '\n'.
    const Run* Get(const std::string& text, const std::string& font, int pixelSize, int wrapPixels,
                   TextAlign align, long frame);
    // Frees runs not used in the last `keepFrames` frames.
    void Trim(long frame, long keepFrames);
    size_t Size() const { return runs_.size(); }

private:
    // The size a text was last asked at, and the run it was drawn from.
    struct LastAsked {
        int pixelSize = 0;
        long frame = 0;
        std::string runKey;
    };

    static void AppendRunKey(std::string& key, const std::string& font, int pixelSize, int wrapPixels, TextAlign align,
                             const std::string& text);
    Run& Make(const std::string& text, const std::string& font, int pixelSize, int wrapPixels, TextAlign align,
              long frame);

    SDL_Renderer* renderer_;
    FontSet& fonts_;
    std::unordered_map<std::string, Run> runs_;
    std::unordered_map<std::string, LastAsked> asked_;  // by font, alignment, whether wrapped, text
    std::string key_;  // reused to build lookup keys without allocating each frame
    std::string textKey_;
};

}  // namespace engine
