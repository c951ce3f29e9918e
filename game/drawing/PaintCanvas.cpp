/*
 * Keeps the painted pixels in one shared image and tracks the rectangle touched since the sprite
 * was last told. Resize, Clear, CopyFrom and Blend grow that rectangle, and Publish hands it over
 * and empties it. ShowAs has to come first, as Publish does nothing without a sprite library.
 */
#include "game/drawing/PaintCanvas.h"

#include <stdexcept>

#include "engine/render/ImageBlend.h"

namespace catnook {

void PaintCanvas::Resize(int width, int height) {
    if (width < 0 || height < 0) throw std::invalid_argument("a canvas cannot have a negative size");
    // The same size returns early and keeps the existing picture.
    if (width == pixels_->width && height == pixels_->height) return;
    pixels_->width = width;
    pixels_->height = height;
    // The cast comes first so the whole product is computed in size_t, not int.
    pixels_->rgba.assign(static_cast<size_t>(width) * height * 4, 0);
    sizeChanged_ = true;
    MarkAll();
}

void PaintCanvas::Clear() {
    engine::ClearImage(*pixels_);
    MarkAll();
}

void PaintCanvas::CopyFrom(const engine::Image& picture) {
    if (picture.width != pixels_->width || picture.height != pixels_->height)
        throw std::invalid_argument("picture of " + std::to_string(picture.width) + "x" +
                                    std::to_string(picture.height) + " does not fit a canvas of " +
                                    std::to_string(pixels_->width) + "x" + std::to_string(pixels_->height));
    pixels_->rgba = picture.rgba;
    MarkAll();
}

void PaintCanvas::Blend(const engine::Image& src, int left, int top, engine::Color tint) {
    // A union, so several dabs in one frame end up in one rectangle.
    changed_ = engine::UnionRect(changed_, engine::BlendOver(*pixels_, src, left, top, tint));
}

engine::SpriteId PaintCanvas::ShowAs(engine::SpriteLibrary& sprites, std::string name) {
    sprites_ = &sprites;
    spriteName_ = std::move(name);
    sprite_ = sprites.RegisterImage(spriteName_, pixels_, {0.5f, 0.5f}, true);
    sizeChanged_ = false;
    // Registering hands over the whole image, so earlier changes need no separate notice.
    changed_ = {};
    return sprite_;
}

void PaintCanvas::Publish() {
    if (!sprites_) return;
    if (sizeChanged_) {
        // The sprite's size follows the pixels: register again (same id).
        ShowAs(*sprites_, spriteName_);
        return;
    }
    if (changed_.Empty()) return;
    sprites_->MarkPixelsChanged(sprite_, changed_);
    changed_ = {};
}

}  // namespace catnook
