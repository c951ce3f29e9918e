#pragma once

#include <map>
#include <tuple>

#include "engine/render/Image.h"
#include "engine/render/SpriteLibrary.h"

namespace catnook {

// Sprites as pixels in memory at a chosen size, for painting them into the
// canvas: SVG art is rasterised at that size, pictures made at run time are
// resampled. Results are kept, since a stroke asks for the same dab again
// and again.
class SpritePixels {
public:
    explicit SpritePixels(const engine::SpriteLibrary& sprites) : sprites_(sprites) {}

    // Empty (and a log line) when the art cannot be read.
    const engine::Image& Get(engine::SpriteId sprite, int width, int height);

private:
    static constexpr size_t kKeep = 24;

    const engine::SpriteLibrary& sprites_;
    // The key keeps the sprite's version, so a picture that changed is made again.
    std::map<std::tuple<engine::SpriteId, uint32_t, int, int>, engine::Image> kept_;
};

}  // namespace catnook
