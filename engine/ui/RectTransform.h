#pragma once

#include "engine/core/Rect.h"
#include "engine/core/Vec2.h"
#include "engine/scene/Component.h"

namespace engine::ui {

// Where an anchor box sits in the parent's rect.
enum class Anchor {
    TopLeft, Top, TopRight,
    Left, Center, Right,
    BottomLeft, Bottom, BottomRight,
    StretchTop, StretchMiddle, StretchBottom,   // full width, at one height
    StretchLeft, StretchCenter, StretchRight,   // full height, at one side
    Stretch,                                    // the whole parent
};

// Layout of an interface object inside its parent's rect, in canvas units
// (reference pixels, y up). The anchors mark a box in the parent (0..1 of its
// size); the object's size is that box's size plus SizeDelta, and its local
// position (GameObject::LocalPosition) is the offset of its pivot from the
// anchor box's point at the same pivot fraction. With both anchors on one
// point SizeDelta is simply the size.
class RectTransform : public Component {
public:
    Vec2 AnchorMin() const { return anchorMin_; }
    Vec2 AnchorMax() const { return anchorMax_; }
    void SetAnchors(Vec2 min, Vec2 max) { anchorMin_ = min; anchorMax_ = max; }
    // A preset; with alsoPivot the pivot moves to the same place (stretched
    // axes get the middle).
    void SetAnchors(Anchor anchor, bool alsoPivot = false);

    // 0..1 of the own rect, from the bottom-left; the point that sits at the
    // local position and that scale and rotation turn around.
    Vec2 Pivot() const { return pivot_; }
    void SetPivot(Vec2 pivot) { pivot_ = pivot; }

    Vec2 SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vec2 delta) { sizeDelta_ = delta; }
    // The resulting size; SetSize keeps the anchors and changes SizeDelta.
    Vec2 Size() const;
    void SetSize(Vec2 size);
    // For stretched anchors: margins from the anchor box's edges.
    void SetOffsets(float left, float bottom, float right, float top);

    // The own rect in local space (the pivot at the origin).
    Rect LocalRect() const;
    // Where the anchored position is measured from, in the parent's local space.
    Vec2 AnchorReference() const;

private:
    Vec2 AnchorSpan() const;
    Rect ParentRect() const;

    Vec2 anchorMin_{0.5f, 0.5f};
    Vec2 anchorMax_{0.5f, 0.5f};
    Vec2 pivot_{0.5f, 0.5f};
    Vec2 sizeDelta_{100, 100};
};

}  // namespace engine::ui
