#pragma once

#include "engine/core/Rect.h"
#include "engine/ui/DragHandler.h"

namespace engine::ui {

class RectTransform;

// A list that is dragged inside a viewport: the content moves with the
// pointer along the enabled axes, keeps moving after the release and slows
// down (inertia), and always stays inside the viewport where it is larger
// than it (a shorter content sits at the viewport's start). The viewport
// clips what is drawn and tapped (it gets a RectMask). Content laid out by a
// StackLayout is rebuilt before the scroll position is read or set, so a
// freshly filled pooled list can be scrolled to the top at once.
// Runs on unscaled time, so it scrolls while the game is paused.
class ScrollView : public DragHandler {
public:
    // Below this speed (canvas units a second) the inertia stops.
    static constexpr float kStopSpeed = 1;

    RectTransform* Content() const { return content_; }
    void SetContent(RectTransform* content) { content_ = content; }
    // The clipping window; by default the scroll view's own rect.
    RectTransform* Viewport() const;
    void SetViewport(RectTransform* viewport);

    bool Horizontal() const { return horizontal_; }
    void SetHorizontal(bool on) { horizontal_ = on; }
    bool Vertical() const { return vertical_; }
    void SetVertical(bool on) { vertical_ = on; }
    bool Inertia() const { return inertia_; }
    void SetInertia(bool on) { inertia_ = on; }
    // The share of the speed kept after one second (0..1).
    float DecelerationRate() const { return decelerationRate_; }
    void SetDecelerationRate(float rate);

    // Canvas units a second, in the content's parent space.
    Vec2 Velocity() const { return velocity_; }
    void StopMovement() { velocity_ = {}; }
    bool IsDragging() const { return dragging_; }

    // 1 = top, 0 = bottom; 1 when the content is not taller than the viewport.
    float VerticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float value);
    // 0 = left, 1 = right; 0 when the content is not wider than the viewport.
    float HorizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float value);

    bool AcceptsDrag(Vec2 delta) const override;
    void BeginDrag(Vec2 start) override;
    void Drag(Vec2 point) override;
    void EndDrag() override;

protected:
    void Awake() override;
    void Update() override;

private:
    bool Ready() const;
    void RebuildContent() const;
    Rect ContentBounds() const;  // in viewport space
    Rect ViewBounds() const;
    // A viewport-space vector in the content's parent space.
    Vec2 ToContentParent(Vec2 viewportVector) const;
    // Moves the content back inside; the viewport-space correction it took.
    Vec2 Clamp();

    RectTransform* content_ = nullptr;
    RectTransform* viewport_ = nullptr;
    bool horizontal_ = false;
    bool vertical_ = true;
    bool inertia_ = true;
    float decelerationRate_ = 0.135f;
    Vec2 velocity_;
    bool dragging_ = false;
    Vec2 pointerStart_;  // viewport space
    Vec2 contentStart_;  // content local position
    Vec2 lastPosition_;
};

}  // namespace engine::ui
