/*
 * Routes each frame's pointer and typing to the interface controls, and walks the object tree to
 * hand out what is to be drawn. ProcessPointer runs first and may move the focus, so ProcessTyping
 * sends text to the field chosen in the same frame. A press is kept as the control pressed and the
 * object hit, and may end as a click or as a drag taken by a handler on or above that object.
 * These are plain pointers into the scene, so Forget must be called when an object goes away.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Bounds.h"
#include "engine/scene/AlphaGroup.h"
#include "engine/scene/Drawable.h"
#include "engine/scene/GameObject.h"
#include "engine/text/Utf8.h"
#include "engine/ui/DragHandler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/SortingGroup.h"

namespace engine::ui {

void Canvas::SetScreenSize(int widthPx, int heightPx) {
    if (widthPx <= 0 || heightPx <= 0) return;
    width_ = widthPx;
    height_ = heightPx;
    if (RectTransform* rect = root_.Rect()) rect->SetSizeDelta(Size());
}

void Canvas::SetReferenceSize(Vec2 size) {
    if (!(size.x > 0 && size.y > 0)) return;
    reference_ = size;
    if (RectTransform* rect = root_.Rect()) rect->SetSizeDelta(Size());
}

float Canvas::ScaleFor(int widthPx, int heightPx) const {
    // The smaller ratio wins: against 1280x720, a 1024x768 screen gives min(0.8, 1.07) = 0.8, so
    // Size() is 1280x960.
    return std::min(widthPx / reference_.x, heightPx / reference_.y);
}

Vec2 Canvas::Size() const {
    const float s = Scale();
    return {width_ / s, height_ / s};
}

Affine Canvas::CanvasToScreenMatrix(int widthPx, int heightPx) const {
    const float s = ScaleFor(widthPx, heightPx);
    // Canvas y runs up from the bottom edge and screen y down from the top, so y is negated and
    // shifted: canvas y 0 lands on heightPx.
    return {s, 0, 0, -s, 0, static_cast<float>(heightPx)};
}

Vec2 Canvas::ScreenToCanvas(Vec2 screen) const {
    return CanvasToScreenMatrix(width_, height_).Inverse().Apply(screen);
}

Selectable* Canvas::ControlAt(Vec2 screen) const {
    Graphic* hit = hitTester_.Raycast(screen);
    if (!hit) return nullptr;
    for (GameObject* o = &hit->Object(); o; o = o->Parent()) {
        for (Selectable* s : o->GetComponents<Selectable>()) {
            // A control that is enabled but not interactable is still returned, so it shields the
            // controls above it from the tap.
            if (s->IsActiveAndEnabled()) return s;
        }
    }
    return nullptr;
}

void Canvas::ProcessInput(const Input& input) {
    ProcessPointer(input);
    ProcessTyping(input);
}

void Canvas::ReleasePress() {
    // Each pointer is cleared before its callback, so code called from there finds the press
    // already over.
    if (pressed_) std::exchange(pressed_, nullptr)->PointerUp();
    if (dragging_) std::exchange(dragging_, nullptr)->EndDrag();
    pressOrigin_ = nullptr;
}

DragHandler* Canvas::DragHandlerFor(Vec2 delta) const {
    for (GameObject* o = pressOrigin_; o; o = o->Parent()) {
        for (DragHandler* h : o->GetComponents<DragHandler>()) {
            if (h->IsActiveAndEnabled() && h->AcceptsDrag(delta)) return h;
        }
    }
    return nullptr;
}

void Canvas::ProcessPointer(const Input& input) {
    selected_ = nullptr;
    const PointerState& pointer = input.Pointer();
    const Vec2 point = ScreenToCanvas(pointer.position);
    if (pointer.pressed) {
        // Ends a press or drag whose release was not seen, without a click.
        ReleasePress();
        Graphic* hit = hitTester_.Raycast(pointer.position);
        pressOrigin_ = hit ? &hit->Object() : nullptr;
        pressStart_ = point;
        pressed_ = ControlAt(pointer.position);
        if (pressed_ && !pressed_->Interactable()) pressed_ = nullptr;
        // A press on the focused field itself keeps the focus; a press on nothing leaves pressed_
        // null and drops it.
        if (focused_ && pressed_ != static_cast<Selectable*>(focused_)) Focus(nullptr);
        if (pressed_) {
            pressed_->PointerDown();
            if (pressed_->TakesDrag()) pressed_->PointerDrag(point);
        }
    } else if (pointer.held) {
        if (pressed_ && pressed_->TakesDrag()) {
            pressed_->PointerDrag(point);
        } else if (dragging_) {
            dragging_->Drag(point);
        } else if (pressOrigin_ && (point - pressStart_).Length() > kDragThreshold) {
            // Only moves longer than 10 units get here: (6, 8) measures exactly 10 and does not
            // count, (8, 8) measures about 11.3 and does.
            if (DragHandler* handler = DragHandlerFor(point - pressStart_)) {
                if (pressed_) std::exchange(pressed_, nullptr)->PointerUp();
                dragging_ = handler;
                // Starting at the press point and dragging to the current one at once gives the
                // handler the distance spent on the threshold.
                handler->BeginDrag(pressStart_);
                handler->Drag(point);
            }
        }
    }
    // Tested apart from the branches above, so a tap pressed and released within one frame still
    // clicks.
    if (pointer.released) {
        if (dragging_) {
            DragHandler* handler = std::exchange(dragging_, nullptr);
            handler->Drag(point);
            handler->EndDrag();
            selected_ = &handler->Object();
        } else if (pressed_) {
            Selectable* control = std::exchange(pressed_, nullptr);
            if (control->TakesDrag()) control->PointerDrag(point);
            control->PointerUp();
            // Hit-tested again after PointerUp, so sliding off the control before letting go
            // cancels the click.
            if (ControlAt(pointer.position) == control && control->Interactable()) {
                selected_ = &control->Object();
                control->PointerClick();
            }
        }
        pressOrigin_ = nullptr;
    }
}

void Canvas::ProcessTyping(const Input& input) {
    if (focused_ && (!focused_->IsActiveAndEnabled() || !focused_->Interactable())) Focus(nullptr);
    if (input.KeyPressed(Key::Tab)) FocusNextField();
    for (const TextEvent& event : input.TextEvents()) {
        // Submit drops the focus in the middle of the list; the events after it are then
        // discarded.
        if (!focused_) return;
        focused_->Apply(event);
    }
}

namespace {

void CollectFields(const GameObject& object, std::vector<InputField*>& fields) {
    if (!object.ActiveSelf()) return;
    for (InputField* f : object.GetComponents<InputField>()) {
        if (f->IsActiveAndEnabled() && f->Interactable()) fields.push_back(f);
    }
    for (const GameObject* child : object.Children()) CollectFields(*child, fields);
}

}  // namespace

void Canvas::FocusNextField() {
    // With the interface's input off (a guide showing) the keys may not move it either.
    if (!focused_ || !hitTester_.Enabled()) return;
    std::vector<InputField*> fields;
    CollectFields(root_, fields);
    const auto at = std::find(fields.begin(), fields.end(), focused_);
    if (at == fields.end()) return;
    Focus(std::next(at) == fields.end() ? fields.front() : *std::next(at));
}

void Canvas::Focus(InputField* field) {
    if (field == focused_) return;
    // focused_ changes before either callback because FocusChanged leads to InputField::Refresh,
    // which asks IsFocused whether to show the caret.
    InputField* previous = std::exchange(focused_, field);
    if (previous) previous->FocusChanged(false);
    if (field) field->FocusChanged(true);
    // Moving from one field to another leaves both tests equal, so the platform's text input is
    // not stopped and restarted.
    if (textInputHook_ && (previous == nullptr) != (focused_ == nullptr)) textInputHook_(focused_ != nullptr);
}

Vec2 Canvas::MeasureLine(std::string_view text, const std::string& font, float fontSize) const {
    if (textMeasure_) return textMeasure_(text, font, fontSize);
    return {static_cast<float>(utf8::CountCharacters(text)) * fontSize * 0.5f, fontSize * 1.25f};
}

void Canvas::SetTextScale(float scale) {
    if (scale > 0) textScale_ = scale;
}

PixelRect Canvas::ToScreenPixels(const Rect& r, int widthPx, int heightPx) const {
    const Affine m = CanvasToScreenMatrix(widthPx, heightPx);
    const Vec2 a = m.Apply(r.Min());
    const Vec2 b = m.Apply(r.Max());
    // Floor and ceil round outwards so partly covered pixels stay inside: x from 10.2 to 20.1
    // becomes 10 to 21, width 11. The y flip swaps the corners, hence min and max.
    const int x0 = static_cast<int>(std::floor(std::min(a.x, b.x)));
    const int y0 = static_cast<int>(std::floor(std::min(a.y, b.y)));
    const int x1 = static_cast<int>(std::ceil(std::max(a.x, b.x)));
    const int y1 = static_cast<int>(std::ceil(std::max(a.y, b.y)));
    return {x0, y0, x1 - x0, y1 - y0};
}

namespace {

void Visit(const GameObject& object, const CanvasDrawState& parent, const Canvas::DrawableVisitor& visit,
           bool inSortingGroup);

struct SortedDrawable {
    const Drawable* drawable;
    CanvasDrawState state;
};

// The drawables below a sorting group, handed on by (sorting order, creation).
void VisitSorted(const GameObject& object, const CanvasDrawState& parent, const Canvas::DrawableVisitor& visit) {
    std::vector<SortedDrawable> found;
    // Passing true flattens nested sorting groups into this one list and keeps Visit from coming
    // back here for the same object.
    Visit(
        object, parent, [&found](const Drawable& d, const CanvasDrawState& s) { found.push_back({&d, s}); }, true);
    // Stable, so drawables on one object, equal in both keys, keep their component order.
    std::stable_sort(found.begin(), found.end(), [](const SortedDrawable& a, const SortedDrawable& b) {
        const GameObject& x = a.drawable->Object();
        const GameObject& y = b.drawable->Object();
        if (x.SortingOrder() != y.SortingOrder()) return x.SortingOrder() < y.SortingOrder();
        return x.InstanceId() < y.InstanceId();
    });
    for (const SortedDrawable& entry : found) visit(*entry.drawable, entry.state);
}

void Visit(const GameObject& object, const CanvasDrawState& parent, const Canvas::DrawableVisitor& visit,
           bool inSortingGroup) {
    if (!object.ActiveSelf()) return;
    if (!inSortingGroup) {
        if (auto* group = object.GetComponent<SortingGroup>(); group && group->Enabled()) {
            VisitSorted(object, parent, visit);
            return;
        }
    }
    CanvasDrawState state = parent;
    state.matrix = parent.matrix * object.LocalMatrix();
    // The object's own lists, kept as components are added: no casts per frame.
    for (const AlphaGroup* group : object.AlphaGroups()) {
        if (!group->Enabled()) continue;
        // Alphas multiply down the tree: 0.5 within 0.5 gives 0.25. Once a group lets taps
        // through, no group below it can block them again.
        state.alpha *= group->Alpha();
        state.blocksRaycasts = state.blocksRaycasts && group->BlocksRaycasts();
    }
    if (object.Rect()) {
        for (const RectMask* mask : object.RectMasks()) {
            if (!mask->Enabled()) continue;
            // The mask clips the object's own drawables as well as its children, and nested masks
            // can only narrow the clip.
            const Rect own = TransformedBounds(state.matrix, object.Rect()->LocalRect());
            state.clip = state.clip ? Intersection(*state.clip, own) : own;
        }
    }
    for (const Drawable* drawable : object.Drawables()) {
        if (drawable->Enabled()) visit(*drawable, state);
    }
    for (size_t i = 0; i < object.ChildCount(); ++i) Visit(*object.Child(i), state, visit, inSortingGroup);
}

void Visit(const GameObject& object, const CanvasDrawState& parent, const Canvas::DrawableVisitor& visit) {
    Visit(object, parent, visit, false);
}

}  // namespace

void Canvas::VisitDrawables(const DrawableVisitor& visit) const { Visit(root_, CanvasDrawState{}, visit); }

// Clears the pointers without PointerUp, EndDrag or FocusChanged, so the departing object gets no
// last callback. The text input hook is still told, or the app would keep text input open.
void Canvas::Forget(const GameObject& object) {
    if (pressed_ && &pressed_->Object() == &object) pressed_ = nullptr;
    if (selected_ == &object) selected_ = nullptr;
    if (dragging_ && &dragging_->Object() == &object) dragging_ = nullptr;
    if (pressOrigin_ == &object) pressOrigin_ = nullptr;
    if (hitTester_.KeptOn() == &object) hitTester_.SetKeptOn(nullptr);
    if (focused_ && &focused_->Object() == &object) {
        focused_ = nullptr;
        if (textInputHook_) textInputHook_(false);
    }
}

}  // namespace engine::ui
