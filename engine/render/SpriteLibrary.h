#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Vec2.h"
#include "engine/render/PixelRect.h"
#include "engine/render/Image.h"

namespace engine {

using SpriteId = uint32_t;
inline constexpr SpriteId kNoSprite = 0;

// What the scene needs to know of a sprite without rasterising it.
struct SpriteInfo {
    std::string name;
    std::string path;      // source file (SVG or PNG); empty for sprites made at run time
    Vec2 size;             // reference pixels (an SVG's viewBox size)
    Vec2 pivot{0.5f, 0.5f};
    uint32_t version = 0;  // bumped when a run-time sprite's pixels change
    std::shared_ptr<const Image> pixels{};  // run-time sprites: the pixels to draw
    // Run-time sprites: the pixels that differ from the version before this
    // one (empty = all of them), so a renderer can upload just those.
    PixelRect changed{};
    bool nearest = false;  // sampled nearest pixel, not smoothed
};

// Names to sprite ids. Renderers rasterise lazily by id; the null renderer never does.
class SpriteLibrary {
public:
    SpriteLibrary();

    SpriteId Register(SpriteInfo info);   // replaces an entry of the same name, keeping its id
    // A run-time sprite drawn from pixels (one reference pixel per pixel).
    // Registering the same name again swaps the pixels in place.
    SpriteId RegisterImage(std::string name, Image pixels, Vec2 pivot = {0.5f, 0.5f});
    // The same with pixels the caller keeps and changes in place; after each
    // change it calls MarkPixelsChanged.
    SpriteId RegisterImage(std::string name, std::shared_ptr<const Image> pixels, Vec2 pivot, bool nearest);
    // The run-time sprite's pixels changed inside `rect` (empty = all): a new
    // version for the renderers. Several changes between two frames must be
    // passed as one rectangle holding them all.
    void MarkPixelsChanged(SpriteId id, PixelRect rect);
    SpriteId Find(std::string_view name) const;  // kNoSprite when unknown
    const SpriteInfo& Info(SpriteId id) const;   // id must be valid
    SpriteInfo& MutableInfo(SpriteId id);
    bool Has(std::string_view name) const { return Find(name) != kNoSprite; }
    bool Valid(SpriteId id) const { return id != kNoSprite && id < sprites_.size(); }
    size_t Count() const { return sprites_.size() - 1; }

private:
    std::vector<SpriteInfo> sprites_;  // index = id; 0 is the empty sprite
    std::unordered_map<std::string, SpriteId> byName_;
};

}  // namespace engine
