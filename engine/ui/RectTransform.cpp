/*
 * Works out an interface object's size, rect and anchor point from its anchors, pivot and size
 * delta. Nothing is cached: each query asks the parent for its rect, which asks its own parent in
 * turn, until an object has no parent with a rect. A change higher up therefore shows at the next
 * call.
 */
#include "engine/ui/RectTransform.h"

#include "engine/scene/GameObject.h"

namespace engine::ui {

namespace {

struct Preset {
    Vec2 min, max;
};

Preset PresetOf(Anchor a) {
    switch (a) {
        case Anchor::TopLeft: return {{0, 1}, {0, 1}};
        case Anchor::Top: return {{0.5f, 1}, {0.5f, 1}};
        case Anchor::TopRight: return {{1, 1}, {1, 1}};
        case Anchor::Left: return {{0, 0.5f}, {0, 0.5f}};
        case Anchor::Center: return {{0.5f, 0.5f}, {0.5f, 0.5f}};
        case Anchor::Right: return {{1, 0.5f}, {1, 0.5f}};
        case Anchor::BottomLeft: return {{0, 0}, {0, 0}};
        case Anchor::Bottom: return {{0.5f, 0}, {0.5f, 0}};
        case Anchor::BottomRight: return {{1, 0}, {1, 0}};
        case Anchor::StretchTop: return {{0, 1}, {1, 1}};
        case Anchor::StretchMiddle: return {{0, 0.5f}, {1, 0.5f}};
        case Anchor::StretchBottom: return {{0, 0}, {1, 0}};
        case Anchor::StretchLeft: return {{0, 0}, {0, 1}};
        case Anchor::StretchCenter: return {{0.5f, 0}, {0.5f, 1}};
        case Anchor::StretchRight: return {{1, 0}, {1, 1}};
        case Anchor::Stretch: return {{0, 0}, {1, 1}};
    }
    return {{0.5f, 0.5f}, {0.5f, 0.5f}};
}

}  // namespace

void RectTransform::SetAnchors(Anchor anchor, bool alsoPivot) {
    const Preset p = PresetOf(anchor);
    anchorMin_ = p.min;
    anchorMax_ = p.max;
    // The midpoint of the preset: TopLeft gives (0, 1), StretchTop gives (0.5, 1).
    if (alsoPivot) pivot_ = (p.min + p.max) * 0.5f;
}

Rect RectTransform::ParentRect() const {
    const GameObject* parent = Object().Parent();
    if (!parent || !parent->Rect()) return {};
    return parent->Rect()->LocalRect();
}

Vec2 RectTransform::AnchorSpan() const {
    const Rect p = ParentRect();
    return {(anchorMax_.x - anchorMin_.x) * p.w, (anchorMax_.y - anchorMin_.y) * p.h};
}

Vec2 RectTransform::Size() const { return AnchorSpan() + sizeDelta_; }

// Stores only the difference to the anchor box: a width of 150 over a span of 200 becomes a delta
// of -50. Changing the anchors or the parent's size afterwards changes the size again, so set the
// anchors first.
void RectTransform::SetSize(Vec2 size) { sizeDelta_ = size - AnchorSpan(); }

// Uses the current pivot, so set that first. Example: left 10 and right 30 give a delta of -40,
// and with pivot 0.5 a local x of 10 - 20 = -10; in a parent 200 wide the object is 160 wide and
// spans 10 to 170.
void RectTransform::SetOffsets(float left, float bottom, float right, float top) {
    const Vec2 offsetMin{left, bottom};
    const Vec2 offsetMax{-right, -top};
    sizeDelta_ = offsetMax - offsetMin;
    Object().SetLocalPosition({offsetMin.x + sizeDelta_.x * pivot_.x, offsetMin.y + sizeDelta_.y * pivot_.y});
}

Rect RectTransform::LocalRect() const {
    const Vec2 size = Size();
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vec2 RectTransform::AnchorReference() const {
    const Rect p = ParentRect();
    const Vec2 boxMin{p.x + anchorMin_.x * p.w, p.y + anchorMin_.y * p.h};
    const Vec2 boxMax{p.x + anchorMax_.x * p.w, p.y + anchorMax_.y * p.h};
    return {boxMin.x + (boxMax.x - boxMin.x) * pivot_.x, boxMin.y + (boxMax.y - boxMin.y) * pivot_.y};
}

}  // namespace engine::ui
