#include "engine/render/SpriteTextureCache.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/render/SurfaceImage.h"
#include "engine/render/SvgSize.h"

namespace engine {
namespace {

constexpr int kMaxTextureSide = 4096;

// Rounds a scale up to the next step of √2.
float StepUp(float scale) {
    const float steps = std::ceil(std::log2(scale) * 2.0f - 1e-3f);
    return std::exp2(steps / 2.0f);
}

bool IsSvg(const std::string& path) { return path.size() > 4 && path.compare(path.size() - 4, 4, ".svg") == 0; }

}  // namespace

SpriteTextureCache::~SpriteTextureCache() {
    for (Entry& e : entries_) {
        if (e.texture) SDL_DestroyTexture(e.texture);
    }
}

void SpriteTextureCache::SetWindowScale(float scale) {
    if (!(scale > 0)) return;
    const float ratio = scale / windowScale_;
    if (ratio > 0.8f && ratio < 1.25f) return;
    windowScale_ = scale;
    for (SpriteId id = 1; id < entries_.size(); ++id) {
        Entry& e = entries_[id];
        if (e.texture && IsSvg(sprites_.Info(id).path)) {
            SDL_DestroyTexture(e.texture);
            e = Entry{};
        }
    }
}

SDL_Texture* SpriteTextureCache::Upload(SDL_Surface* surface, const SpriteInfo& info) {
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    SDL_FreeSurface(surface);
    if (!texture) throw std::runtime_error("cannot upload sprite " + info.name + ": " + SDL_GetError());
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    return texture;
}

SDL_Texture* SpriteTextureCache::Get(SpriteId id, float screenScale) {
    if (id >= entries_.size()) entries_.resize(sprites_.Count() + 1);
    const SpriteInfo& info = sprites_.Info(id);
    Entry& e = entries_[id];

    if (info.pixels) {
        if (e.texture && e.version == info.version) return e.texture;
        if (info.pixels->Empty()) return nullptr;
        if (e.texture) SDL_DestroyTexture(e.texture);
        e = Entry{Upload(SurfaceFromImage(*info.pixels), info), 1.0f, info.version};
        return e.texture;
    }

    if (!IsSvg(info.path)) {
        if (e.texture && e.version == info.version) return e.texture;
        SDL_Surface* surface = IMG_Load(info.path.c_str());
        if (!surface) throw std::runtime_error("cannot load sprite " + info.path + ": " + IMG_GetError());
        if (e.texture) SDL_DestroyTexture(e.texture);
        e = Entry{Upload(surface, info), 1.0f, info.version};
        return e.texture;
    }

    float wanted = windowScale_;
    if (screenScale > wanted * 1.01f) wanted = StepUp(screenScale);
    const float largestSide = std::max(info.size.x, info.size.y);
    wanted = std::min(wanted, kMaxTextureSide / largestSide);
    if (e.texture && e.version == info.version && e.scale >= wanted * 0.999f) return e.texture;

    const int w = std::max(1, static_cast<int>(std::lround(info.size.x * wanted)));
    const int h = std::max(1, static_cast<int>(std::lround(info.size.y * wanted)));
    size_t length = 0;
    void* text = SDL_LoadFile(info.path.c_str(), &length);
    if (!text) throw std::runtime_error("cannot read SVG " + info.path + ": " + SDL_GetError());
    try {
        // Our own check first: it says what is wrong, and SDL_image leaks a little on drawings it rejects.
        ParseSvgSize(std::string_view(static_cast<const char*>(text), length));
    } catch (const std::runtime_error& e) {
        SDL_free(text);
        throw std::runtime_error("broken SVG " + info.path + ": " + e.what());
    }
    SDL_RWops* memory = SDL_RWFromConstMem(text, static_cast<int>(length));
    SDL_Surface* surface = IMG_LoadSizedSVG_RW(memory, w, h);
    SDL_RWclose(memory);
    SDL_free(text);
    if (!surface) throw std::runtime_error("broken SVG " + info.path + ": " + IMG_GetError());
    if (e.texture) SDL_DestroyTexture(e.texture);
    e = Entry{Upload(surface, info), wanted, info.version};
    return e.texture;
}

}  // namespace engine
