/*
 * Stores sprites in a vector indexed by id, with a map from name to id beside it. Both
 * RegisterImage forms build a SpriteInfo and pass it to Register, which keeps the id when a name
 * comes back. Replaced or repainted sprites get a higher version, so a change shows although the
 * id is the same.
 */
#include "engine/render/SpriteLibrary.h"

#include <stdexcept>

namespace engine {

// An empty entry takes index 0, so the first sprite registered gets id 1.
SpriteLibrary::SpriteLibrary() { sprites_.emplace_back(); }

SpriteId SpriteLibrary::Register(SpriteInfo info) {
    auto it = byName_.find(info.name);
    if (it != byName_.end()) {
        // The old version must be read before the entry is overwritten: a sprite at version 3
        // comes back as 4.
        info.version = sprites_[it->second].version + 1;
        sprites_[it->second] = std::move(info);
        return it->second;
    }
    const auto id = static_cast<SpriteId>(sprites_.size());
    byName_.emplace(info.name, id);
    sprites_.push_back(std::move(info));
    return id;
}

SpriteId SpriteLibrary::RegisterImage(std::string name, Image pixels, Vec2 pivot) {
    SpriteInfo info;
    info.name = std::move(name);
    // The size is taken before the pixels are moved away below.
    info.size = {static_cast<float>(pixels.width), static_cast<float>(pixels.height)};
    info.pivot = pivot;
    info.pixels = std::make_shared<const Image>(std::move(pixels));
    return Register(std::move(info));
}

SpriteId SpriteLibrary::RegisterImage(std::string name, std::shared_ptr<const Image> pixels, Vec2 pivot, bool nearest) {
    if (!pixels) throw std::invalid_argument("run-time sprite " + name + " has no pixels");
    SpriteInfo info;
    info.name = std::move(name);
    info.size = {static_cast<float>(pixels->width), static_cast<float>(pixels->height)};
    info.pivot = pivot;
    info.pixels = std::move(pixels);
    info.nearest = nearest;
    return Register(std::move(info));
}

void SpriteLibrary::MarkPixelsChanged(SpriteId id, PixelRect rect) {
    SpriteInfo& info = MutableInfo(id);
    if (!info.pixels) throw std::invalid_argument("sprite " + info.name + " is not made of pixels");
    ++info.version;
    // Holds only the latest rectangle; a second call replaces it and does not merge the two.
    info.changed = rect;
}

SpriteId SpriteLibrary::Find(std::string_view name) const {
    auto it = byName_.find(std::string(name));
    return it == byName_.end() ? kNoSprite : it->second;
}

const SpriteInfo& SpriteLibrary::Info(SpriteId id) const {
    if (id == kNoSprite || id >= sprites_.size()) throw std::out_of_range("sprite id");
    return sprites_[id];
}

SpriteInfo& SpriteLibrary::MutableInfo(SpriteId id) {
    if (id == kNoSprite || id >= sprites_.size()) throw std::out_of_range("sprite id");
    return sprites_[id];
}

}  // namespace engine
