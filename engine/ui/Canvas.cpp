#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/scene/Drawable.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

void Canvas::SetScreenSize(int widthPx, int heightPx) {
    if (widthPx <= 0 || heightPx <= 0) return;
    width_ = widthPx;
    height_ = heightPx;
    if (RectTransform* rect = root_.Rect()) rect->SetSizeDelta(Size());
}

float Canvas::ScaleFor(int widthPx, int heightPx) {
    return std::min(widthPx / kReferenceWidth, heightPx / kReferenceHeight);
}

Vec2 Canvas::Size() const {
    const float s = Scale();
    return {width_ / s, height_ / s};
}

Affine Canvas::CanvasToScreenMatrix(int widthPx, int heightPx) {
    const float s = ScaleFor(widthPx, heightPx);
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
            if (s->IsActiveAndEnabled()) return s;
        }
    }
    return nullptr;
}

void Canvas::ProcessPointer(const Input& input) {
    selected_ = nullptr;
    const PointerState& pointer = input.Pointer();
    if (pointer.pressed) {
        if (pressed_) pressed_->PointerUp();
        pressed_ = ControlAt(pointer.position);
        if (pressed_ && pressed_->Interactable()) {
            pressed_->PointerDown();
        } else {
            pressed_ = nullptr;
        }
    }
    if (pointer.released && pressed_) {
        Selectable* control = std::exchange(pressed_, nullptr);
        control->PointerUp();
        if (ControlAt(pointer.position) == control && control->Interactable()) {
            selected_ = &control->Object();
            control->PointerClick();
        }
    }
}

namespace {

void Visit(const GameObject& object, const Affine& parentMatrix, float parentAlpha,
           const Canvas::DrawableVisitor& visit) {
    if (!object.ActiveSelf()) return;
    const Affine matrix = parentMatrix * object.LocalMatrix();
    const float alpha = object.AlphaBelow(parentAlpha);
    for (const Drawable* drawable : object.Drawables()) {
        if (drawable->Enabled()) visit(*drawable, matrix, alpha);
    }
    for (size_t i = 0; i < object.ChildCount(); ++i) Visit(*object.Child(i), matrix, alpha, visit);
}

}  // namespace

void Canvas::VisitDrawables(const DrawableVisitor& visit) const { Visit(root_, Affine{}, 1.0f, visit); }

void Canvas::Forget(const GameObject& object) {
    if (pressed_ && &pressed_->Object() == &object) pressed_ = nullptr;
    if (selected_ == &object) selected_ = nullptr;
}

}  // namespace engine::ui
