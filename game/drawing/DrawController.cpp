/*
 * Turns each frame's pointer input into brush dabs or a stamp on the canvas and groups them into
 * undoable steps. Update builds a DrawInput, Step drives the stroke or stamp from it, PaintSprite
 * does the pixel work, and LateUpdate publishes the result. A step is opened by
 * StoreStateBeforeSnapshot and closed by MakeSnapshot, with the pending command held in
 * snapCommand between them. SetUpIm has to run before painting, since it sizes the canvas and
 * creates the undo manager.
 */
#include "game/drawing/DrawController.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "game/common/Config.h"
#include "game/drawing/TextureUtility.h"

namespace catnook {

DrawController::DrawController(const engine::Input& input, engine::Storage& storage, engine::SpriteLibrary& sprites)
    : input_(input), storage_(storage), sprites_(sprites), spritePixels_(sprites) {
    // The stamp must be in the pixels before MakeSnapshot, which records the state after the step.
    // The matching "before" state was stored in Step when the pointer was released.
    stampBrush.OnOk = [this] {
        PaintStamp();
        itemListenerOn = true;
        _isOnDraw = false;
        MakeSnapshot();
    };
    stampBrush.OnNo = [this] {
        itemListenerOn = true;
        _isOnDraw = false;
        snapCommand.reset();  // a cancelled stamp records nothing
    };
}

void DrawController::Awake() {
    drawArea_ = GetWorld().CreateObject("drawArea", &Object());
    // In front of the house's pieces behind the drawing screen.
    drawArea_->SetSortingOrder(kDrawAreaOrder);
    col = drawArea_->AddComponent<engine::BoxCollider>(engine::Vec2{1, 1});
}

void DrawController::SetUpIm() {
    TextureUtility::CreateRenderTexture(canvas_, static_cast<float>(drawCam.ViewportWidth()),
                                        static_cast<float>(drawCam.ViewportHeight()));
    TextureUtility::LoadFromDiskOrClear(canvas_, storage_, Config::SignBoardName, drawCam);
    im = canvas_.ShowAs(sprites_, kCanvasSprite);
    const engine::Vec2 canvasSize{static_cast<float>(canvas_.Width()), static_cast<float>(canvas_.Height())};
    // Built once and reused on later openings, so heapSize is read only the first time; ReInit
    // then adapts the manager to the current canvas size.
    if (!_undoManager) _undoManager = std::make_unique<UndoManager>(canvasSize, heapSize, canvas_);
    _undoManager->ReInit(canvasSize);
    _isOnDraw = false;
    _isStartDraw = false;
    itemListenerOn = true;
    snapCommand.reset();
    stampBrush.visible = false;
    stampBrush.isOnEditStamp = false;
    stampBrush.OnHideEditMode();
}

void DrawController::OnSave(bool isSave) {
    if (!isSave) return;
    // What the player sees on OK is what is kept: a stamp still on show goes into the picture.
    if (stampBrush.visible) stampBrush.OnOkItem();
    if (TextureUtility::SaveTexture(canvas_, storage_, Config::SignBoardName) && onPictureSaved) onPictureSaved();
}

void DrawController::Draw(engine::Vec2 pos) {
    if (brushId < 0 || brushId >= static_cast<int>(brushData.size())) return;
    const BrushData& brush = brushData[static_cast<size_t>(brushId)];
    // Trails the finger; a long frame catches up with it but never passes it.
    const float t = std::clamp(brush.lerpSpeed * frameTime_, 0.0f, 1.0f);
    // With lerpSpeed 20, a 0.016 s frame gives t = 0.32, about a third of the remaining way; a 0.1
    // s frame gives 2, clamped to 1.
    _testPos = _lastPos + (pos - _lastPos) * t;
    const engine::Vec2 step = _testPos - _lastPos;
    const float d = step.Length();
    if (brush.lineSpace > 0 && d > brush.lineSpace) {
        // The +1 counts the dab at _lastPos itself. For d = 0.12 and lineSpace = 0.05, n is 3 and
        // the dabs fall at 0, 0.05 and 0.10, never beyond _testPos.
        const int n = static_cast<int>(std::floor(d / brush.lineSpace)) + 1;
        const engine::Vec2 direction = step / d;
        for (int i = 0; i < n; ++i) GetBrushFromList(_lastPos + direction * (brush.lineSpace * i), 0);
    } else if (d > brush.dontDrawSpace) {
        GetBrushFromList(_testPos, 0);
    }
    // The next frame continues from the smoothed point, not from the pointer, which keeps the
    // stroke connected while it lags behind.
    _lastPos = _testPos;
}

void DrawController::StopDraw() { _isStartDraw = false; }

void DrawController::GetBrushFromList(engine::Vec2 pos, float) {
    if (brushId < 0 || brushId >= static_cast<int>(brushData.size())) return;
    PaintSprite(sprites_.Find(brushData[static_cast<size_t>(brushId)].sprite), pos, size, brushColor);
}

void DrawController::IClear() {
    StoreStateBeforeSnapshot();
    canvas_.Clear();
    MakeSnapshot();
}

// Before SetUpIm there is no undo manager; snapCommand then stays empty and MakeSnapshot returns
// early, so both calls do nothing.
void DrawController::StoreStateBeforeSnapshot() {
    if (!_undoManager) return;
    snapCommand = std::make_shared<SnapShotCommand>(*_undoManager);
    snapCommand->BeforeCommand();
}

void DrawController::MakeSnapshot() {
    if (!snapCommand) return;
    // The after state is taken before the command enters the history, so a recorded command holds
    // both sides of its step.
    snapCommand->AfterCommand();
    _undoManager->AddNewCommandToHistory(snapCommand);
    snapCommand.reset();
    TextureUtility::SaveTexture(canvas_, storage_, Config::SignBoardCache);
}

void DrawController::ChangeStamp(int stampId) {
    // Checked before anything is assigned, so a bad id leaves the current mode and stamp
    // unchanged.
    if (stampId < 0 || stampId >= static_cast<int>(stampSprites.size())) throw std::out_of_range("stampId");
    editType = EditType::Stamp;
    selectStampId = stampId;
    stampBrush.ChangeSprite(sprites_.Find(stampSprites[static_cast<size_t>(stampId)]));
}

void DrawController::Undo() {
    if (_undoManager) _undoManager->Undo();
}

void DrawController::Redo() {
    if (_undoManager) _undoManager->Redo();
}

void DrawController::ChangeColor(engine::Color color) {
    brushColor = color;
    // The stamp keeps its own colour, which PaintStamp reads, so both copies have to change
    // together.
    stampBrush.color = color;
}

void DrawController::SetUpCollider2D(int index) {
    if (index < 0 || index >= static_cast<int>(colSizes.size())) throw std::out_of_range("index");
    const engine::Rect& area = colSizes[static_cast<size_t>(index)];
    if (col) col->SetSize(area.Size());
    if (drawArea_) drawArea_->SetLocalPosition({area.x, area.y});
}

void DrawController::Step(const DrawInput& in) {
    frameTime_ = in.deltaTime;
    // A stamp being edited takes the whole frame's input, so no stroke can start under it. Resize
    // gets the pointer in board space, hence the subtraction of offset.
    if (stampBrush.isOnEditStamp) {
        stampBrush.Resize({in.pointer - offset, in.pressed, in.held, in.released}, in.deltaTime);
        return;
    }
    if (isPickColorOpen && isPickColorOpen()) return;

    // Only the press has to land on the drawing area. _isOnDraw then stays set until release, so a
    // stroke may leave the area and come back.
    if (in.pressedOnDrawingArea && itemListenerOn) {
        _isStartDraw = true;
        _isOnDraw = true;
    }
    if (!_isOnDraw) return;
    engine::Vec2 p;
    GetMousePoint(in.pointer, p);
    _mousePos = p;
    if (editType == EditType::Draw) {
        if (in.pressed) {
            // The state is stored before the first Draw of the stroke, so one undo step covers
            // everything from press to release.
            StoreStateBeforeSnapshot();
            _lastPos = p;
            Draw(p);
        } else if (in.held) {
            Draw(p);
        }
        // Separate from the press/held chain so that a press and release within one frame still
        // closes the step it opened.
        if (in.released) {
            StopDraw();
            _isOnDraw = false;
            MakeSnapshot();
        }
    } else {
        if (in.pressed) {
            stampBrush.OnShow(p);
        } else if (in.held) {
            stampBrush.OnMove(p);
        }
        if (in.released) {
            stampBrush.OnPush(p);
            // Storing the state this late is enough: the stamp reaches the canvas only through
            // PaintStamp, after confirmation.
            StoreStateBeforeSnapshot();
            _isOnDraw = false;
            itemListenerOn = false;  // until the stamp is confirmed or cancelled
        }
    }
    if (in.released) _isStartDraw = false;
}

void DrawController::PaintStamp() { PaintSprite(stampBrush.sr, stampBrush.position, stampBrush.scale, stampBrush.color); }

void DrawController::Update() {
    const engine::PointerState& pointer = input_.Pointer();
    engine::World& world = GetWorld();
    DrawInput in;
    in.pointer = drawCam.ScreenToWorld(pointer.position);
    in.pressed = pointer.pressed;
    in.held = pointer.held;
    in.released = pointer.released;
    in.deltaTime = world.Time().DeltaTime();
    if (pointer.pressed && col && col->Enabled() && !(isPressOnInterface && isPressOnInterface())) {
        // Two cameras are involved: the hit test uses the world's camera because the collider
        // lives in the scene, while in.pointer went through drawCam. Only the first hit counts, so
        // anything ahead of the drawing area keeps the press from starting a stroke.
        const auto hits = world.QueryPoint(world.Camera().ScreenToWorld(pointer.position));
        in.pressedOnDrawingArea = !hits.empty() && hits.front() == col;
    }
    Step(in);
}

void DrawController::LateUpdate() { canvas_.Publish(); }

engine::Vec2 DrawController::CanvasPixel(engine::Vec2 boardPos) const {
    // Adds back the offset that GetMousePoint subtracted, because the camera matrix expects world
    // positions.
    return drawCam.WorldToScreenMatrix(canvas_.Width(), canvas_.Height()).Apply(offset + boardPos);
}

float DrawController::CanvasPixelsPerUnit() const { return drawCam.PixelsPerUnit(canvas_.Width(), canvas_.Height()); }

void DrawController::PaintSprite(engine::SpriteId sprite, engine::Vec2 boardPos, float scale, engine::Color tint) {
    if (!sprites_.Valid(sprite) || canvas_.Pixels().Empty()) return;
    const engine::SpriteInfo& info = sprites_.Info(sprite);
    const float pixels = scale * CanvasPixelsPerUnit() / engine::SpriteRenderer::kPixelsPerUnit;
    // Rounding could give 0 for a tiny scale; the minimum of 1 keeps such a dab visible as one
    // pixel.
    const int w = std::max(1, static_cast<int>(std::lround(info.size.x * pixels)));
    const int h = std::max(1, static_cast<int>(std::lround(info.size.y * pixels)));
    const engine::Image& dab = spritePixels_.Get(sprite, w, h);
    if (dab.Empty()) return;
    const engine::Vec2 at = CanvasPixel(boardPos);
    const int left = static_cast<int>(std::lround(at.x - info.pivot.x * w));
    // The pivot's y is measured from the bottom while canvas rows count down from the top, hence 1
    // - y. With h = 20, pivot y = 0.25 and at.y = 100, the top row is 85.
    const int top = static_cast<int>(std::lround(at.y - (1.0f - info.pivot.y) * h));
    canvas_.Blend(dab, left, top, tint);
}

}  // namespace catnook
