#pragma once

#include <memory>
#include <utility>

#include "engine/core/Vec2.h"
#include "engine/render/Image.h"
#include "engine/render/PixelRect.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class SpriteRenderer;
}

namespace catnook {

// A picture that is rubbed away: its pixels live in memory and are shown as
// a run-time sprite, and every rub clears them around a point and counts
// exactly how many visible ones it cleared. The erasable layer of the rub
// game lies over a drawing that shows through where it is gone.
//
// Pixel coordinates count from the bottom-left corner (x right, y up) like
// the world, whatever order the rows are kept in.
class EraseSprite : public engine::Behaviour {
public:
    // Set in the scene: the renderer that shows it, the untouched picture, and
    // the sprite library its pixels are shown through.
    engine::SpriteRenderer* sprite = nullptr;
    engine::Image baseTexture2D;
    engine::SpriteLibrary* sprites = nullptr;

    // The picture whole again; returns how many of its pixels show (alpha not 0).
    int Restart();
    // Rubs at a world point with a brush of thickness `size`; returns how many
    // visible pixels it cleared.
    int Erase(engine::Vec2 worldPoint, int size);
    // The brush around pixel (cx, cy): a diamond |dx| + |dy| < 2 size - 6
    // within the square of half-width `size`, clipped to the picture.
    int EraseOnPixel(int cx, int cy, int size);
    // How many pixels straight out from its centre that brush clears.
    static constexpr int Reach(int size) { return size < 2 * size - 7 ? size : 2 * size - 7; }
    // Clears one pixel; true when it was visible. Outside the picture: false.
    bool ErasePixel(int x, int y);
    // The pixel under a world point (may lie outside the picture); halves
    // round to the even neighbour.
    std::pair<int, int> WorldToPixelCoordinates(engine::Vec2 worldPoint) const;

    int Width() const { return texture_->width; }
    int Height() const { return texture_->height; }
    // The pixels shown now.
    const engine::Image& Texture() const { return *texture_; }
    engine::SpriteId SpriteId() const { return spriteId_; }

protected:
    void Awake() override;
    // The frame's rubs go to the screen once, as one rectangle.
    void LateUpdate() override;

private:
    std::shared_ptr<engine::Image> texture_ = std::make_shared<engine::Image>();
    engine::SpriteId spriteId_ = engine::kNoSprite;
    engine::PixelRect changed_{};
};

}  // namespace catnook
