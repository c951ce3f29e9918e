#pragma once

#include <string_view>

#include "engine/ui/Graphic.h"

namespace engine::ui {

// An interface image: a sprite stretched over the rect, or with nine-slice
// borders, or a flat colour when it has no sprite.
class Image : public Graphic {
public:
    explicit Image(SpriteId sprite = kNoSprite) : sprite_(sprite) {}

    SpriteId Sprite() const { return sprite_; }
    void SetSprite(SpriteId sprite) { sprite_ = sprite; }
    // By name from the world's sprite library; false (and no sprite) when unknown.
    bool SetSprite(std::string_view name);
    // Shown instead of Sprite() while set (a control's pressed or disabled look).
    SpriteId OverrideSprite() const { return overrideSprite_; }
    void SetOverrideSprite(SpriteId sprite) { overrideSprite_ = sprite; }
    SpriteId ShownSprite() const { return overrideSprite_ != kNoSprite ? overrideSprite_ : sprite_; }

    // Nine-slice borders in canvas units (left, bottom, right, top): the
    // corners keep their size, edges and centre stretch. All zero: plain stretch.
    void SetSliceBorders(float left, float bottom, float right, float top);
    const float* SliceBorders() const { return slice_; }

    // Resize the rect to the sprite's reference size.
    void SetNativeSize();

    void Draw(const DrawContext& context, const Affine& toScreen, float alpha, DrawList& out) const override;

private:
    SpriteId sprite_;
    SpriteId overrideSprite_ = kNoSprite;
    float slice_[4] = {0, 0, 0, 0};
};

}  // namespace engine::ui
