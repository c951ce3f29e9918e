/*
 * Queues one Rect item per call; size and pivot travel beside the transform and are not multiplied
 * into it.
 */
#include "engine/scene/RectRenderer.h"

namespace engine {

void RectRenderer::Draw(const DrawContext&, const Affine& toScreen, float alpha, DrawList& out) const {
    DrawItem& item = out.items.emplace_back();
    item.kind = DrawItem::Kind::Rect;
    item.transform = toScreen;
    item.color = color_.WithAlpha(color_.a * alpha);
    item.size = size_;
    item.pivot = pivot_;
}

}  // namespace engine
