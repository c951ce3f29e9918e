/*
 * Fills in one draw item from the image's sprite, colour, slice borders and rect; nothing is drawn
 * for an object without a rect.
 */
#include "engine/ui/Image.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

bool Image::SetSprite(std::string_view name) {
    sprite_ = GetWorld().Sprites().Find(name);
    return sprite_ != kNoSprite;
}

void Image::SetSliceBorders(float left, float bottom, float right, float top) {
    slice_[0] = left;
    slice_[1] = bottom;
    slice_[2] = right;
    slice_[3] = top;
}

void Image::SetNativeSize() {
    // Uses the sprite on show, so an override set by a control decides the size too.
    const SpriteId shown = ShownSprite();
    RectTransform* rect = Object().Rect();
    if (!rect || !GetWorld().Sprites().Valid(shown)) return;
    rect->SetSize(GetWorld().Sprites().Info(shown).size);
}

void Image::Draw(const DrawContext& context, const Affine& toScreen, float alpha, DrawList& out) const {
    const RectTransform* rect = Object().Rect();
    if (!rect) return;
    const SpriteId shown = ShownSprite();
    DrawItem item;
    // An id the sprite library does not accept as valid falls back to a flat rectangle in the
    // final colour.
    item.kind = context.sprites.Valid(shown) ? DrawItem::Kind::Sprite : DrawItem::Kind::Rect;
    item.transform = toScreen;
    item.color = FinalColor(alpha);
    item.size = rect->Size();
    item.pivot = rect->Pivot();
    if (item.kind == DrawItem::Kind::Sprite) item.sprite = shown;
    for (int i = 0; i < 4; ++i) item.slice[i] = slice_[i];
    out.items.push_back(std::move(item));
}

}  // namespace engine::ui
