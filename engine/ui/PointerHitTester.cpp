/*
 * Finds graphics under a point by one walk over the canvas's drawables, dropping those that are
 * masked out, blocked or outside the kept-on part; the single-hit query takes the head of that
 * list.
 */
#include "engine/ui/PointerHitTester.h"

#include "engine/ui/Canvas.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"

namespace engine::ui {

std::vector<Graphic*> PointerHitTester::RaycastAll(Vec2 screen) const {
    std::vector<Graphic*> hits;
    if (!enabled_ && !keptOn_) return hits;
    const Vec2 point = canvas_.ScreenToCanvas(screen);
    canvas_.VisitDrawables([&](const Drawable& drawable, const CanvasDrawState& state) {
        auto* graphic = dynamic_cast<const Graphic*>(&drawable);
        if (!graphic || !graphic->RaycastTarget() || !state.blocksRaycasts) return;
        if (!enabled_ && &graphic->Object() != keptOn_ && !graphic->Object().IsDescendantOf(keptOn_)) return;
        if (state.clip && !state.clip->Contains(point)) return;
        // Testing in the graphic's own space lets a turned or scaled graphic use its plain rect.
        if (graphic->LocalRect().Contains(state.matrix.Inverse().Apply(point))) hits.push_back(const_cast<Graphic*>(graphic));
    });
    // The walk goes back to front, so reversing puts the frontmost first.
    return {hits.rbegin(), hits.rend()};
}

Graphic* PointerHitTester::Raycast(Vec2 screen) const {
    const auto hits = RaycastAll(screen);
    return hits.empty() ? nullptr : hits.front();
}

}  // namespace engine::ui
