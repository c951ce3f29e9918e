#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Affine.h"
#include "engine/core/Rect.h"
#include "engine/core/Vec2.h"
#include "engine/input/Input.h"
#include "engine/render/DrawList.h"
#include "engine/ui/PointerHitTester.h"

namespace engine {
class Drawable;
class GameObject;
class World;
}

namespace engine::ui {

class DragHandler;
class InputField;
class Selectable;

// What the canvas knows of an interface drawable while it walks the tree.
struct CanvasDrawState {
    Affine matrix;               // canvas units from the object's local space
    float alpha = 1;             // product of the alpha groups above
    bool blocksRaycasts = true;  // false below an alpha group that lets taps through
    std::optional<Rect> clip;    // canvas-space clip of the masks above, if any
};

// The interface layer over the world. Laid out in canvas units on a
// reference size (1280x720 unless set; an upright scene sets 720x1280): the
// scale is the smaller of width/reference width and height/reference height,
// so the canvas is never smaller than the reference on either axis. A wider
// screen (2:1) gets a wider canvas of the same height, a narrower one (4:3)
// a taller canvas of the same width: anything anchored to an edge or corner
// stays on screen and a centred layout of the reference size always fits.
//
// Each frame's interface step gives the pointer to the controls; a press and
// release on one control clicks it and makes its object the frame's selected
// object, so world tap handlers running later in the frame can leave the tap alone.
// A press that moves past the drag threshold goes to the drag handler above
// it instead (the pressed control gets no click); its release also leaves
// the handler's object selected. Typing goes to the focused input field;
// Tab moves the focus on.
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
    // The size the layouts are made for; sizes not above zero are refused.
    Vec2 ReferenceSize() const { return reference_; }
    void SetReferenceSize(Vec2 size);
    float ScaleFor(int widthPx, int heightPx) const;
    float Scale() const { return ScaleFor(width_, height_); }
    // Canvas size in canvas units.
    Vec2 Size() const;
    // Screen pixels (y down) from canvas units, for a screen of the given size.
    Affine CanvasToScreenMatrix(int widthPx, int heightPx) const;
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

    // The platform's clipboard text, for pasting into input fields; the app sets it.
    void SetClipboard(std::function<std::string()> read) { clipboard_ = std::move(read); }
    std::string ClipboardText() const { return clipboard_ ? clipboard_() : std::string(); }
    // Width and height in canvas units of one line of text; the renderer's
    // measure once the app sets it, until then half the font size a
    // character and lines of 1.25 font sizes.
    using TextMeasure = std::function<Vec2(std::string_view text, const std::string& font, float fontSize)>;
    void SetTextMeasure(TextMeasure measure) { textMeasure_ = std::move(measure); }
    Vec2 MeasureLine(std::string_view text, const std::string& font, float fontSize) const;
    float MeasureText(std::string_view text, const std::string& font, float fontSize) const {
        return MeasureLine(text, font, fontSize).x;
    }
    // Every interface text is drawn this many times its authored size (the
    // player's text size); 1 unless set, sizes not above zero are refused.
    float TextScale() const { return textScale_; }
    void SetTextScale(float scale);
    // Told true when an input field takes the focus and false when none has
    // it, so the app can start and stop the platform's text input (the phone keyboard).
    void SetTextInputHook(std::function<void(bool active)> hook) { textInputHook_ = std::move(hook); }

    // The input field that takes typing, or nullptr. A tap on the field
    // focuses it; a press anywhere else, Submit, or the field going inactive drops it.
    InputField* FocusedField() const { return focused_; }
    void Focus(InputField* field);
    // Tab: the focus moves to the next input field that takes typing, in
    // hierarchy order, from the last back to the first.
    void FocusNextField();

    // A press moving further than this (canvas units) starts a drag.
    static constexpr float kDragThreshold = 10;
    DragHandler* ActiveDrag() const { return dragging_; }

    // Every enabled drawable on an active interface object, back to front
    // (hierarchy order), with what the walk knows at its object.
    using DrawableVisitor = std::function<void(const Drawable&, const CanvasDrawState&)>;
    void VisitDrawables(const DrawableVisitor& visit) const;
    // A canvas-space rect in pixels of a screen of the given size (for draw clipping).
    PixelRect ToScreenPixels(const Rect& canvasRect, int widthPx, int heightPx) const;

    // The frame's interface step (World::Step calls it first): pointer, then typing.
    void ProcessInput(const Input& input);
    // An object is going away: drop every reference to it.
    void Forget(const GameObject& object);

private:
    void ProcessPointer(const Input& input);
    void ProcessTyping(const Input& input);
    DragHandler* DragHandlerFor(Vec2 delta) const;
    void ReleasePress();

    GameObject& root_;
    PointerHitTester hitTester_;
    int width_ = 1280;
    int height_ = 720;
    Vec2 reference_{kReferenceWidth, kReferenceHeight};
    Selectable* pressed_ = nullptr;
    GameObject* selected_ = nullptr;
    std::function<void()> clickSound_;
    std::function<std::string()> clipboard_;
    TextMeasure textMeasure_;
    float textScale_ = 1;
    std::function<void(bool)> textInputHook_;
    InputField* focused_ = nullptr;
    DragHandler* dragging_ = nullptr;
    GameObject* pressOrigin_ = nullptr;  // the object first hit by the press, for drag handlers
    Vec2 pressStart_;                    // canvas units
};

}  // namespace engine::ui
