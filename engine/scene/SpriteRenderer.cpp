/*
 * Resolves a sprite's size and pivot from the world's sprite library and turns them into one draw
 * item per visible sprite. A missing or invalid sprite draws nothing, but still reports a centred
 * pivot and, without an override, a zero size.
 */
#include "engine/scene/SpriteRenderer.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace engine {

bool SpriteRenderer::SetSprite(std::string_view name) {
    sprite_ = GetWorld().Sprites().Find(name);
    return sprite_ != kNoSprite;
}

Vec2 SpriteRenderer::Size() const {
    // One non-zero component is enough to select the override, and it is then used whole: {2, 0}
    // gives a height of 0.
    if (sizeOverride_.x != 0 || sizeOverride_.y != 0) return sizeOverride_;
    if (sprite_ == kNoSprite || !GetWorld().Sprites().Valid(sprite_)) return {};
    return GetWorld().Sprites().Info(sprite_).size / kPixelsPerUnit;
}

Vec2 SpriteRenderer::Pivot() const {
    if (sprite_ == kNoSprite || !GetWorld().Sprites().Valid(sprite_)) return {0.5f, 0.5f};
    return GetWorld().Sprites().Info(sprite_).pivot;
}

Rect SpriteRenderer::LocalBounds() const {
    const Vec2 size = Size();
    const Vec2 pivot = Pivot();
    // The pivot lands on the local origin: size {2, 1} with pivot {0.5, 0} gives x -1, y 0, width
    // 2, height 1.
    return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

void SpriteRenderer::Draw(const DrawContext& context, const Affine& toScreen, float alpha, DrawList& out) const {
    if (sprite_ == kNoSprite || !context.sprites.Valid(sprite_)) return;
    const SpriteInfo& info = context.sprites.Info(sprite_);
    DrawItem& item = out.items.emplace_back();
    item.kind = DrawItem::Kind::Sprite;
    item.transform = toScreen;
    item.color = color_.WithAlpha(color_.a * alpha);
    item.size = (sizeOverride_.x != 0 || sizeOverride_.y != 0) ? sizeOverride_ : info.size / kPixelsPerUnit;
    item.pivot = info.pivot;
    item.sprite = sprite_;
    item.flipX = flipX_;
    item.flipY = flipY_;
}

}  // namespace engine
