/*
 * Queues one Line item for the whole polyline, fading its colour by the groups' alpha; fewer than
 * two points add nothing.
 */
#include "engine/scene/LineRenderer.h"

namespace engine {

void LineRenderer::Draw(const DrawContext&, const Affine& toScreen, float alpha, DrawList& out) const {
    if (points_.size() < 2) return;
    DrawItem& item = out.items.emplace_back();
    item.kind = DrawItem::Kind::Line;
    item.transform = toScreen;
    item.color = color_.WithAlpha(color_.a * alpha);
    item.points = points_;
    item.lineWidth = width_;
}

}  // namespace engine
