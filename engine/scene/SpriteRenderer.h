#pragma once

#include "engine/core/Rect.h"
#include "engine/scene/Drawable.h"

namespace engine {

// Draws a sprite in world space: 1 world unit per 100 reference pixels of the
// sprite, placed by the sprite's pivot, unless a size is set.
class SpriteRenderer : public Drawable {
public:
    static constexpr float kPixelsPerUnit = 100.0f;

    explicit SpriteRenderer(SpriteId sprite = kNoSprite) : sprite_(sprite) {}

    SpriteId Sprite() const { return sprite_; }
    void SetSprite(SpriteId sprite) { sprite_ = sprite; }
    // By name from the world's sprite library; false (and no sprite) when unknown.
    bool SetSprite(std::string_view name);

    bool FlipX() const { return flipX_; }
    void SetFlipX(bool flip) { flipX_ = flip; }
    bool FlipY() const { return flipY_; }
    void SetFlipY(bool flip) { flipY_ = flip; }

    // World-unit size to draw at; {0, 0} (the default) uses the sprite's own size.
    Vec2 SizeOverride() const { return sizeOverride_; }
    void SetSizeOverride(Vec2 size) { sizeOverride_ = size; }

    // Drawn size in local units, and the local rectangle it covers (from its pivot).
    Vec2 Size() const;
    Vec2 Pivot() const;
    Rect LocalBounds() const;

    void Draw(const DrawContext& context, const Affine& toScreen, float alpha, DrawList& out) const override;

private:
    SpriteId sprite_;
    bool flipX_ = false;
    bool flipY_ = false;
    Vec2 sizeOverride_;
};

}  // namespace engine
