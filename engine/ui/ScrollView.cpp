/*
 * Scrolls by changing the content's local position. Content and view are compared in viewport
 * space, and the resulting moves are converted to the content's parent space before they are
 * applied. A drag records its start, moves the content and tracks a velocity, which the per-frame
 * update turns into a glide after the release. Drags, glides and direct positioning all finish
 * with the same clamping step.
 */
#include "engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Bounds.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/StackLayout.h"

namespace engine::ui {

namespace {

// How far the content must move on one axis to stay inside the view: a
// shorter content goes to the view's start (its top or left edge).
float AxisCorrection(float contentMin, float contentSize, float viewMin, float viewSize, bool startIsMax) {
    // The vertical start is the maximum edge because y points up. In a view of 0 to 100, content
    // at 10 to 50 moves by +50 vertically, to the top, but by -10 horizontally, to the left.
    if (contentSize <= viewSize) {
        return startIsMax ? (viewMin + viewSize) - (contentMin + contentSize) : viewMin - contentMin;
    }
    // Longer content may stick out on both sides; only a gap is closed. In a view of 0 to 100,
    // content at 20 to 220 moves by -20, and content at -150 to 50 by +50.
    if (contentMin > viewMin) return viewMin - contentMin;
    if (contentMin + contentSize < viewMin + viewSize) return (viewMin + viewSize) - (contentMin + contentSize);
    return 0;
}

}  // namespace

RectTransform* ScrollView::Viewport() const { return viewport_ ? viewport_ : Object().Rect(); }

void ScrollView::SetViewport(RectTransform* viewport) {
    viewport_ = viewport;
    if (RectTransform* v = Viewport(); v && !v->Object().GetComponent<RectMask>()) v->Object().AddComponent<RectMask>();
}

// Gives the default viewport its mask too when none was set.
void ScrollView::Awake() { SetViewport(viewport_); }

void ScrollView::SetDecelerationRate(float rate) {
    // A NaN would pass through the clamp and spoil the velocity.
    if (std::isfinite(rate)) decelerationRate_ = std::clamp(rate, 0.0f, 1.0f);
}

// The helpers below dereference the content, its parent and the viewport unchecked, so call them
// only after this returns true.
bool ScrollView::Ready() const {
    return content_ && Viewport() && content_->Object().Parent() && content_->Object().IsDescendantOf(&Viewport()->Object());
}

void ScrollView::RebuildContent() const {
    if (auto* layout = content_->Object().GetComponent<StackLayout>()) layout->Rebuild();
}

// Going through both world matrices takes in the scale, rotation and offset of objects between
// viewport and content.
Rect ScrollView::ContentBounds() const {
    const Affine toViewport = Viewport()->Object().WorldMatrix().Inverse() * content_->Object().WorldMatrix();
    return TransformedBounds(toViewport, content_->LocalRect());
}

Rect ScrollView::ViewBounds() const { return Viewport()->LocalRect(); }

Vec2 ScrollView::ToContentParent(Vec2 v) const {
    const Vec2 canvas = Viewport()->Object().WorldMatrix().ApplyVector(v);
    return content_->Object().Parent()->WorldMatrix().Inverse().ApplyVector(canvas);
}

Vec2 ScrollView::Clamp() {
    const Rect c = ContentBounds();
    const Rect v = ViewBounds();
    const Vec2 correction{horizontal_ ? AxisCorrection(c.x, c.w, v.x, v.w, false) : 0,
                          vertical_ ? AxisCorrection(c.y, c.h, v.y, v.h, true) : 0};
    if (correction.x != 0 || correction.y != 0) {
        content_->Object().SetLocalPosition(content_->Object().LocalPosition() + ToContentParent(correction));
    }
    return correction;
}

float ScrollView::VerticalNormalizedPosition() const {
    if (!Ready()) return 1;
    RebuildContent();
    const Rect c = ContentBounds();
    const Rect v = ViewBounds();
    const float room = c.h - v.h;
    if (room <= 0) return 1;
    // With a view of 0 to 100 and content 300 high starting at -50, the room is 200 and the
    // position 50 / 200 = 0.25.
    return std::clamp((v.y - c.y) / room, 0.0f, 1.0f);
}

void ScrollView::SetVerticalNormalizedPosition(float value) {
    if (!Ready() || !std::isfinite(value)) return;
    RebuildContent();
    // A glide still running would carry the content away from the new position.
    velocity_ = {};
    const Rect c = ContentBounds();
    const Rect v = ViewBounds();
    const float room = std::max(0.0f, c.h - v.h);
    const float wantedMin = v.y - std::clamp(value, 0.0f, 1.0f) * room;
    content_->Object().SetLocalPosition(content_->Object().LocalPosition() + ToContentParent({0, wantedMin - c.y}));
    // Short content has no room, so the move above lines up the bottom edges; with vertical
    // scrolling on, this then takes it to the top.
    Clamp();
}

float ScrollView::HorizontalNormalizedPosition() const {
    if (!Ready()) return 0;
    RebuildContent();
    const Rect c = ContentBounds();
    const Rect v = ViewBounds();
    const float room = c.w - v.w;
    if (room <= 0) return 0;
    return std::clamp((v.x - c.x) / room, 0.0f, 1.0f);
}

void ScrollView::SetHorizontalNormalizedPosition(float value) {
    if (!Ready() || !std::isfinite(value)) return;
    RebuildContent();
    velocity_ = {};
    const Rect c = ContentBounds();
    const Rect v = ViewBounds();
    const float room = std::max(0.0f, c.w - v.w);
    const float wantedMin = v.x - std::clamp(value, 0.0f, 1.0f) * room;
    content_->Object().SetLocalPosition(content_->Object().LocalPosition() + ToContentParent({wantedMin - c.x, 0}));
    Clamp();
}

bool ScrollView::AcceptsDrag(Vec2 delta) const {
    if (!Ready()) return false;
    if (horizontal_ && vertical_) return true;
    // An exact diagonal counts as along the axis.
    if (horizontal_) return std::abs(delta.x) >= std::abs(delta.y);
    if (vertical_) return std::abs(delta.y) >= std::abs(delta.x);
    return false;
}

void ScrollView::BeginDrag(Vec2 start) {
    if (!Ready()) return;
    dragging_ = true;
    velocity_ = {};
    pointerStart_ = Viewport()->Object().WorldMatrix().Inverse().Apply(start);
    contentStart_ = content_->Object().LocalPosition();
    lastPosition_ = contentStart_;
}

void ScrollView::Drag(Vec2 point) {
    if (!dragging_ || !Ready()) return;
    // Measured from the press, not from the last frame, so after overshooting an edge the pointer
    // must come back the same distance before the content moves again.
    Vec2 delta = Viewport()->Object().WorldMatrix().Inverse().Apply(point) - pointerStart_;
    if (!horizontal_) delta.x = 0;
    if (!vertical_) delta.y = 0;
    content_->Object().SetLocalPosition(contentStart_ + ToContentParent(delta));
    Clamp();
    // Read after clamping, so pushing against an edge adds no speed.
    const Vec2 position = content_->Object().LocalPosition();
    const float dt = GetWorld().Time().UnscaledDeltaTime();
    if (dt > 0) {
        const Vec2 frameVelocity = (position - lastPosition_) / dt;
        // Smooths the speed over several frames: a frame of 0.02 s weighs 0.2, and one of 0.1 s or
        // more replaces the old value.
        velocity_ = Vec2::Lerp(velocity_, frameVelocity, std::min(dt * 10, 1.0f));
    }
    lastPosition_ = position;
}

void ScrollView::EndDrag() {
    dragging_ = false;
    if (!inertia_) velocity_ = {};
}

void ScrollView::Update() {
    if (dragging_ || !Ready()) return;
    RebuildContent();
    const float dt = GetWorld().Time().UnscaledDeltaTime();
    if (dt > 0 && (velocity_.x != 0 || velocity_.y != 0)) {
        content_->Object().SetLocalPosition(content_->Object().LocalPosition() + velocity_ * dt);
        // The power makes the slowdown independent of the frame rate: at a rate of 0.25, two
        // half-second steps each halve the speed.
        velocity_ *= std::pow(decelerationRate_, dt);
        if (velocity_.Length() < kStopSpeed) velocity_ = {};
    }
    // Runs without any speed too, so content that changed its size is brought back inside.
    const Vec2 correction = Clamp();
    // Running into an edge ends the glide along that axis.
    if (correction.x != 0) velocity_.x = 0;
    if (correction.y != 0) velocity_.y = 0;
}

}  // namespace engine::ui
