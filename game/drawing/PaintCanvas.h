#pragma once

#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/render/PixelRect.h"
#include "engine/render/Image.h"
#include "engine/render/SpriteLibrary.h"

namespace catnook {

// The signboard's picture being painted: RGBA pixels in memory that the
// renderer shows as a run-time sprite. Painting only marks what it touched;
// Publish hands the frame's changes to the sprite once, so a frame of a long
// stroke uploads one small rectangle, not the whole picture.
class PaintCanvas {
public:
    PaintCanvas() : pixels_(std::make_shared<engine::Image>()) {}
    // One canvas, one picture: copies would share pixels behind each other's back.
    PaintCanvas(const PaintCanvas&) = delete;
    PaintCanvas& operator=(const PaintCanvas&) = delete;

    int Width() const { return pixels_->width; }
    int Height() const { return pixels_->height; }
    const engine::Image& Pixels() const { return *pixels_; }

    // A new size drops the picture: every pixel transparent.
    void Resize(int width, int height);
    void Clear();
    // Replaces every pixel; the picture must have the canvas's size.
    void CopyFrom(const engine::Image& picture);
    void Blend(const engine::Image& src, int left, int top, engine::Color tint);

    // Shows the canvas as the run-time sprite `name` (nearest sampling).
    engine::SpriteId ShowAs(engine::SpriteLibrary& sprites, std::string name);
    engine::SpriteId Sprite() const { return sprite_; }
    // Tells the sprite what changed since the last call (once a frame).
    void Publish();
    // What changed since the last Publish (empty = nothing).
    engine::PixelRect Changed() const { return changed_; }

private:
    void MarkAll() { changed_ = {0, 0, pixels_->width, pixels_->height}; }

    std::shared_ptr<engine::Image> pixels_;
    engine::PixelRect changed_{};
    engine::SpriteLibrary* sprites_ = nullptr;
    engine::SpriteId sprite_ = engine::kNoSprite;
    std::string spriteName_;
    bool sizeChanged_ = false;
};

}  // namespace catnook
