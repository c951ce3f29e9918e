#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/anim/TweenHandle.h"
#include "engine/core/Color.h"
#include "engine/core/Vec2.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneSingleton.h"

namespace engine {
class AlphaGroup;
class GameObject;
class Input;
class Storage;
class World;
}  // namespace engine
namespace engine::ui {
class Button;
class Image;
class Selectable;
class Slider;
}  // namespace engine::ui

namespace catnook {

class DrawController;
class IDrawBoard;
class UIPickColor;
class WindowLayout;
class WindowLayouts;
struct DrawingData;

// The full-screen window where the player paints the rooftop's name board:
// the board and its writing area with the canvas over it, two brushes, a
// size slider, two colour swatches with the colour picker, the stamps, the
// stamp being placed with its handles, undo, redo, delete, OK and cancel.
// Made on first use (Ins) from ui/draw.json and ui/pick_color.json, and
// published in ins.
class UIDraw : public engine::Behaviour, public engine::SceneSingleton<UIDraw> {
public:
    static constexpr float kFadeTime = 0.4f;
    // World units of drag per unit of the stamp's scale: the stamp keeps
    // growing while the handle is held away, and at 1 it outruns the eye.
    static constexpr float kStampResizeValue = 4.0f;

    // What Ins makes the window from; all of it outlives the game scene,
    // and the scene keeps it (SetResources) for as long as it lives.
    struct Resources {
        const WindowLayouts* layouts = nullptr;
        const DrawingData* drawing = nullptr;
        engine::Storage* storage = nullptr;
        const engine::Input* input = nullptr;
        engine::SpriteLibrary* sprites = nullptr;  // the canvas is a sprite made at run time
        // The rooftop, when there is one.
        std::function<IDrawBoard*()> board;
    };

    // The scene's resources for the window, gone with the scene.
    static void SetResources(engine::World& world, Resources resources);
    // The window, made under the interface root the first time it is asked
    // for; nullptr (logged) before the interface or the resources exist.
    static UIDraw* Ins();

    // Binds the window's widgets (ui/draw.json); the swatches' first
    // colours are their images' colours there.
    void Bind(const WindowLayout& layout);

    // Virtual so that a test can stand in for the window.
    virtual void OnShow();
    // Fades out, then the house's heads-up display comes back; OK (true)
    // saves the picture, cancel does not.
    void Close(bool isSave);
    // The swatch takes the colour, which becomes the drawing colour.
    void ChangeColor(int index, engine::Color color);
    void ChangeColorFromPickColor(engine::Color color);
    void InitColor();
    void ChangeButtonIm();
    void SetUpBrush(int i);
    void OnChangeUndoRedo(bool hasUndo, bool hasRedo);
    void OnShowAnimate();
    void OnCloseAnimate();
    void OnChangeType();
    // A swatch button: that swatch is chosen and the picker opens on its colour.
    void SelectColor(int index);

    bool isOnShow = false;
    engine::ui::Button* brush1Btn = nullptr;
    engine::ui::Button* brush2Btn = nullptr;
    engine::ui::Slider* sizeScroll = nullptr;
    engine::ui::Button* pickColor1 = nullptr;
    engine::ui::Button* pickColor2 = nullptr;
    std::vector<engine::ui::Button*> stampBtn;
    DrawController* controller = nullptr;
    UIPickColor* pickColor = nullptr;
    std::array<engine::Color, 2> colors{engine::Color::Black(), engine::Color::White()};
    std::array<engine::ui::Image*, 2> colorIms{};
    // [0] the chosen swatch's frame, [1] the other's.
    std::array<engine::SpriteId, 2> btnSprites{engine::kNoSprite, engine::kNoSprite};
    engine::ui::Button* undoBtn = nullptr;
    engine::ui::Button* redoBtn = nullptr;
    engine::ui::Button* okBtn = nullptr;
    engine::ui::Button* cancelBtn = nullptr;
    engine::ui::Button* delBtn = nullptr;
    engine::ui::Image* boardIm = nullptr;
    engine::ui::Image* maskIm = nullptr;
    int _selectColorId = 0;
    std::function<void(bool)> OnUpdateDraw;
    engine::GameObject* maskRect = nullptr;
    std::vector<engine::Vec2> posConfigs;
    // [0] not chosen, [1] chosen.
    std::array<engine::SpriteId, 2> brush1Sprites{engine::kNoSprite, engine::kNoSprite};
    std::array<engine::SpriteId, 2> brush2Sprites{engine::kNoSprite, engine::kNoSprite};
    engine::AlphaGroup* g = nullptr;

    // The canvas on screen, and the stamp being placed with its handles.
    engine::ui::Image* canvasIm = nullptr;
    engine::GameObject* stamp = nullptr;
    engine::ui::Image* stampIm = nullptr;
    engine::GameObject* stampFrame = nullptr;
    engine::ui::Button* resizeItem = nullptr;
    engine::ui::Button* rotateItem = nullptr;
    engine::ui::Button* okItem = nullptr;
    engine::ui::Button* noItem = nullptr;
    const engine::Input* input = nullptr;
    std::function<IDrawBoard*()> board;

protected:
    void Awake() override;
    // A press on the stamp's resize or rotate handle starts resizing.
    void Update() override;
    // The stamp is shown where the canvas left it this frame.
    void LateUpdate() override;

private:
    void ShowHud(bool isShow) const;
    // The canvas image covers the whole screen whatever frame it sits in.
    void PlaceCanvasImage();
    void ShowStamp();
    // Keeps undo and redo in step with the canvas's history, which exists
    // from the canvas's first set-up on.
    void ListenToHistory();

    bool isListeningToHistory_ = false;
    engine::TweenHandle fadeTween_;
    engine::ui::Selectable* blocker_ = nullptr;  // the window's own tap blocker
    bool closing_ = false;
};

}  // namespace catnook
