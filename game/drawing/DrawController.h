#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/core/Vec2.h"
#include "engine/input/Input.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/BoxCollider.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Behaviour.h"
#include "engine/storage/Storage.h"
#include "game/common/Enums.h"
#include "game/drawing/BrushData.h"
#include "game/drawing/DrawInput.h"
#include "game/drawing/PaintCanvas.h"
#include "game/drawing/SnapShotCommand.h"
#include "game/drawing/SpritePixels.h"
#include "game/drawing/StampBrush.h"
#include "game/drawing/UndoManager.h"

namespace catnook {

// The signboard's paint program: brush strokes and stamps painted straight
// into the canvas's pixels, clearing, undo and redo over the snapshot ring,
// and the picture loaded when the drawing screen opens and saved when it
// closes with OK. The drawing screen sets the brushes, stamps, camera and
// drawing areas, shows `im`, and calls the operations from its buttons.
class DrawController : public engine::Behaviour {
public:
    // The canvas's run-time sprite.
    static constexpr const char* kCanvasSprite = "drawing/canvas";
    // The drawing area's sorting order: it takes presses before any piece of the house.
    static constexpr int kDrawAreaOrder = 100000;

    DrawController(const engine::Input& input, engine::Storage& storage, engine::SpriteLibrary& sprites);

    // Each time the drawing screen opens: a canvas of the drawing camera's
    // viewport, the saved picture on it, an empty history.
    void SetUpIm();
    // When the drawing screen closes: true saves the picture (and tells
    // onPictureSaved); false keeps the last saved one for the next opening.
    void OnSave(bool isSave);
    // One frame of a stroke towards the pointer at `pos` (board space).
    void Draw(engine::Vec2 pos);
    void StopDraw();
    // Lays one dab of the current brush at `pos` (board space). The stroke
    // has no rotation; `rotation` is there for brushes that will.
    void GetBrushFromList(engine::Vec2 pos, float rotation);
    void ClearIm() { IClear(); }
    void DeleteIm() { IClear(); }
    // The pointer's world position through the drawing camera, minus offset.
    void GetMousePoint(engine::Vec2 pointerWorld, engine::Vec2& pos) const { pos = pointerWorld - offset; }
    // Clears the canvas as one undoable step.
    void IClear();
    void StoreStateBeforeSnapshot();
    // Ends the step begun by StoreStateBeforeSnapshot: recorded for undo and
    // the canvas kept in the step cache.
    void MakeSnapshot();
    void ChangeStamp(int stampId);
    void Undo();
    void Redo();
    void ChangeColor(engine::Color color);
    void SetUpCollider2D(int index);
    // One frame of input (Update builds it from the engine's input).
    void Step(const DrawInput& in);

    const PaintCanvas& Canvas() const { return canvas_; }
    UndoManager* GetUndoManager() { return _undoManager.get(); }
    // The stamp painted into the canvas the way OK paints it.
    void PaintStamp();

    // Set by the drawing screen.
    engine::Camera drawCam;            // its viewport is the canvas's size
    engine::Vec2 offset;               // world position of the board's drawing origin
    float size = 1.0f;                 // dab scale
    int heapSize = 4;                  // canvas states kept for undo
    engine::Color brushColor = engine::Color::Black();
    std::vector<BrushData> brushData;
    int brushId = 0;
    StampBrush stampBrush;
    std::vector<std::string> stampSprites;
    int selectStampId = 0;
    EditType editType = EditType::Draw;
    // Drawing area per board variant: w and h its size, x and y where its
    // centre sits from the controller.
    std::vector<engine::Rect> colSizes;
    engine::BoxCollider* col = nullptr;  // the drawing area (made on Awake)
    bool itemListenerOn = true;          // the drawing area takes taps
    std::function<bool()> isPickColorOpen;  // the colour picker blocks drawing while open
    // A press that an interface control took (a button over the board) starts nothing.
    std::function<bool()> isPressOnInterface;
    std::function<void()> onPictureSaved;   // the rooftop reloads its board

    engine::SpriteId im = engine::kNoSprite;  // shows the canvas
    engine::Vec2 _lastPos, _testPos, _mousePos;
    bool _isOnDraw = false;
    bool _isStartDraw = false;
    std::shared_ptr<SnapShotCommand> snapCommand;

protected:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;

private:
    engine::Vec2 CanvasPixel(engine::Vec2 boardPos) const;
    float CanvasPixelsPerUnit() const;
    void PaintSprite(engine::SpriteId sprite, engine::Vec2 boardPos, float scale, engine::Color tint);

    const engine::Input& input_;
    engine::Storage& storage_;
    engine::SpriteLibrary& sprites_;
    SpritePixels spritePixels_;
    PaintCanvas canvas_;
    std::unique_ptr<UndoManager> _undoManager;
    engine::GameObject* drawArea_ = nullptr;
    float frameTime_ = 0;
};

}  // namespace catnook
