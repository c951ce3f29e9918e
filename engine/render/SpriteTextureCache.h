#pragma once

#include <SDL.h>

#include <optional>
#include <utility>
#include <vector>

#include "engine/render/SpriteLibrary.h"

namespace engine {

// GPU textures for sprites, made on first draw. SVG art is rasterised at its
// reference size times the window's scale, or larger when a sprite is drawn
// bigger than that (in steps of √2, so a growing tween rasterises a few times,
// not every frame), unless it is one flat colour, which looks the same
// stretched. PNG files are loaded once; run-time sprites are uploaded again
// when their version changes, only the changed part when they can.
class SpriteTextureCache {
public:
    struct Entry {
        SDL_Texture* texture = nullptr;
        float scale = 0;        // texture pixels per reference pixel
        uint32_t version = 0;
        int width = 0, height = 0;  // run-time sprites: the texture's size
        bool flat = false;          // one flat colour: never rasterised larger
        bool opaque = false;        // no see-through pixel
    };

    SpriteTextureCache(SDL_Renderer* renderer, const SpriteLibrary& sprites) : renderer_(renderer), sprites_(sprites) {}
    ~SpriteTextureCache();
    SpriteTextureCache(const SpriteTextureCache&) = delete;
    SpriteTextureCache& operator=(const SpriteTextureCache&) = delete;

    // The window's scale against the 1280x720 reference. A large change drops
    // the SVG rasters so they are redrawn sharp at the new size.
    void SetWindowScale(float scale);

    // The texture for a sprite drawn at `screenScale` screen pixels per
    // reference pixel. Throws std::runtime_error naming the file when the art
    // cannot be loaded.
    SDL_Texture* Get(SpriteId id, float screenScale);
    // Rasterises, on several threads at once, the SVG art a frame is about to
    // draw (sprite, screen scale) that has no texture good enough yet, so a
    // frame that shows much new art at once (the first, a new area, a
    // window) is not held up by each drawing in turn. Throws like Get.
    void Prepare(const std::vector<std::pair<SpriteId, float>>& drawn);
    // The sprite's texture, as last got, has no see-through pixel.
    bool Opaque(SpriteId id) const;
    // What the textures made so far hold, in bytes (four a pixel).
    size_t TextureBytes() const;

private:
    struct SvgJob {
        SpriteId id;
        float wanted;  // the scale to rasterise at
        float probe;   // first try this smaller scale for a flat colour; 0: no
    };
    struct SvgRaster {
        SDL_Surface* surface = nullptr;
        float scale = 0;
        bool flat = false;
        bool opaque = false;
    };
    // Nothing when the texture in hand will do.
    std::optional<SvgJob> PlanSvg(SpriteId id, float screenScale) const;
    SvgRaster RasteriseSvgJob(const SvgJob& job) const;
    void Install(const SvgJob& job, const SvgRaster& raster);
    SDL_Texture* Upload(SDL_Surface* surface, const SpriteInfo& info);
    // Run-time sprites: the changed part when the texture is one version
    // behind, the whole picture otherwise.
    void UploadPixels(Entry& e, const SpriteInfo& info);

    SDL_Renderer* renderer_;
    const SpriteLibrary& sprites_;
    std::vector<Entry> entries_;  // index = sprite id
    float windowScale_ = 1;
};

}  // namespace engine
