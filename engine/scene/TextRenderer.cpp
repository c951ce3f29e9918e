/*
 * Copies the text and its layout settings into one draw item, with its own alpha scaled by the
 * inherited one; empty text adds no item.
 */
#include "engine/scene/TextRenderer.h"

namespace engine {

void TextRenderer::Draw(const DrawContext&, const Affine& toScreen, float alpha, DrawList& out) const {
    if (text_.empty()) return;
    DrawItem& item = out.items.emplace_back();
    item.kind = DrawItem::Kind::Text;
    item.transform = toScreen;
    item.color = color_.WithAlpha(color_.a * alpha);
    item.size = boxSize_;
    item.pivot = {0.5f, 0.5f};
    item.text = text_;
    item.font = font_;
    item.fontSize = fontSize_;
    item.align = align_;
    item.wrap = wrap_;
}

}  // namespace engine
