/*
 * Keeps a small cover picture with a soft hole in step with its object and the hole object. Each
 * late update measures both in screen pixels, converts them to picture pixels and compares them
 * with what was last painted, so painting runs only after a change. The picture then reaches the
 * screen through the sprite library and the Image on the same object.
 */
#include "engine/ui/SoftMaskOverlay.h"

#include <cmath>
#include <optional>

#include "engine/core/Bounds.h"
#include "engine/render/SoftMask.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

namespace {

std::optional<Rect> ScreenBounds(const Canvas& canvas, const GameObject& object) {
    const RectTransform* rect = object.Rect();
    if (!rect) return std::nullopt;
    const Affine m = canvas.CanvasToScreenMatrix(canvas.ScreenWidth(), canvas.ScreenHeight()) * object.WorldMatrix();
    return TransformedBounds(m, rect->LocalRect());
}

}  // namespace

SoftMaskOverlay::SoftMaskOverlay(SpriteLibrary& sprites, std::string spriteName)
    : sprites_(sprites), spriteName_(std::move(spriteName)) {}

void SoftMaskOverlay::LateUpdate() { Refresh(); }

void SoftMaskOverlay::Refresh() {
    const Canvas& canvas = GetWorld().Canvas();
    const auto own = ScreenBounds(canvas, Object());
    if (!own || own->w <= 0 || own->h <= 0) return;
    const float step = static_cast<float>(downscale > 0 ? downscale : 1);
    // Rounded up so a partly covered last pixel still counts: 1081 screen pixels at a downscale of
    // 4 give 271.
    const int width = static_cast<int>(std::ceil(own->w / step));
    const int height = static_cast<int>(std::ceil(own->h / step));
    // Measured from the cover's own corner in picture pixels; stays empty without an active hole.
    Rect holeNow;
    if (hole && hole->ActiveInHierarchy()) {
        if (const auto at = ScreenBounds(canvas, *hole))
            holeNow = {(at->x - own->x) / step, (at->y - own->y) / step, at->w / step, at->h / step};
    }
    const float soft = feather * canvas.Scale() / step;
    // The sprite_ test makes the first call paint, whatever size the picture starts with.
    if (sprite_ != kNoSprite && width == mask_->width && height == mask_->height && holeNow == holeInMask_ &&
        soft == feather_)
        return;
    // Must be worked out before the new size is stored, or it would never be true.
    const bool resized = width != mask_->width || height != mask_->height;
    mask_->width = width;
    mask_->height = height;
    PaintSoftMask(*mask_, cover, holeNow, soft);
    holeInMask_ = holeNow;
    feather_ = soft;
    // A new size is a new picture; otherwise the same one changes in place.
    if (resized || sprite_ == kNoSprite)
        sprite_ = sprites_.RegisterImage(spriteName_, mask_, {0.5f, 0.5f}, false);
    else
        sprites_.MarkPixelsChanged(sprite_, {});
    if (auto* image = Object().GetComponent<Image>()) image->SetSprite(sprite_);
}

}  // namespace engine::ui
