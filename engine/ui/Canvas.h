#pragma once

#include <functional>

#include "engine/core/Affine.h"
#include "engine/core/Vec2.h"
#include "engine/input/Input.h"
#include "engine/ui/PointerHitTester.h"

namespace engine {
class Drawable;
class GameObject;
class World;
}

namespace engine::ui {

class Selectable;

// The interface layer over the world. Laid out in canvas units on a
// 1280x720 reference: the scale is the smaller of width/1280 and
// height/720, so the canvas is never smaller than the reference on either
// axis. A wider screen (2:1) gets a wider canvas of the same height, a
// narrower one (4:3) a taller canvas of the same width: anything anchored
// to an edge or corner stays on screen and a centred 1280x720 layout always fits.
//
// Each frame's interface step gives the pointer to the controls; a press and
// release on one control clicks it and makes its object the frame's selected
// object, so world tap handlers running later in the frame can leave the tap alone.
class Canvas {
public:
    static constexpr float kReferenceWidth = 1280;
    static constexpr float kReferenceHeight = 720;

    explicit Canvas(GameObject& root) : root_(root), hitTester_(*this) {}
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    // The object every interface object hangs under; its rect is the canvas.
    GameObject& Root() const { return root_; }

    void SetScreenSize(int widthPx, int heightPx);
    int ScreenWidth() const { return width_; }
    int ScreenHeight() const { return height_; }
    static float ScaleFor(int widthPx, int heightPx);
    float Scale() const { return ScaleFor(width_, height_); }
    // Canvas size in canvas units.
    Vec2 Size() const;
    // Screen pixels (y down) from canvas units, for a screen of the given size.
    static Affine CanvasToScreenMatrix(int widthPx, int heightPx);
    Vec2 ScreenToCanvas(Vec2 screen) const;

    PointerHitTester& HitTester() { return hitTester_; }
    const PointerHitTester& HitTester() const { return hitTester_; }

    // The control the frontmost raycast target at a screen point belongs to
    // (nullptr when none, or when the hit tester is off).
    Selectable* ControlAt(Vec2 screen) const;

    // The object of the control clicked in this frame's interface step, or nullptr.
    GameObject* SelectedObject() const { return selected_; }
    Selectable* PressedControl() const { return pressed_; }

    // Called by buttons that play the click sound; the audio layer sets it.
    void SetClickSound(std::function<void()> hook) { clickSound_ = std::move(hook); }
    void PlayClickSound() const {
        if (clickSound_) clickSound_();
    }

    // Every enabled drawable on an active interface object, back to front
    // (hierarchy order), with its object's canvas matrix and alpha-group product.
    using DrawableVisitor = std::function<void(const Drawable&, const Affine& canvasMatrix, float alpha)>;
    void VisitDrawables(const DrawableVisitor& visit) const;

    // The frame's interface step (World::Step calls it first).
    void ProcessPointer(const Input& input);
    // An object is going away: drop every reference to it.
    void Forget(const GameObject& object);

private:
    GameObject& root_;
    PointerHitTester hitTester_;
    int width_ = 1280;
    int height_ = 720;
    Selectable* pressed_ = nullptr;
    GameObject* selected_ = nullptr;
    std::function<void()> clickSound_;
};

}  // namespace engine::ui
