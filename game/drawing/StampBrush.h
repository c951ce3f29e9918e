#pragma once

#include <functional>

#include "engine/core/Color.h"
#include "engine/core/Vec2.h"
#include "engine/render/SpriteLibrary.h"
#include "game/common/Enums.h"

namespace catnook {

// The pointer as the stamp reads it each frame: position in the board's
// space (the same space as the stamp), and the button's edges.
struct StampPointer {
    engine::Vec2 position;
    bool pressed = false;
    bool held = false;
    bool released = false;
};

// The stamp being placed: the player drops it, drags it along the rising
// diagonal to size it, then confirms (painted into the canvas by whoever set
// OnOk) or cancels it. The drawing screen shows it from these fields and
// sends the taps of its handles here.
class StampBrush {
public:
    void OnShow(engine::Vec2 pos);   // visible at pos, scale 1, handles hidden
    void OnMove(engine::Vec2 pos);
    void OnPush(engine::Vec2 pos);   // moved, handles shown
    void ChangeSprite(engine::SpriteId sprite) { sr = sprite; }
    void OnShowEditMode() { handlesShown = true; }
    void OnHideEditMode() { handlesShown = false; }
    // Every frame while isOnEditStamp.
    void Resize(const StampPointer& pointer, float deltaTime);

    // Handles. Rotate resizes as well: the stamp does not turn.
    void OnRotateItem();
    void OnResizeItem();
    void OnOkItem();  // hides the stamp and runs OnOk, which paints it
    void OnNoItem();  // hides the stamp and runs OnNo; nothing is painted

    bool isOnEditStamp = false;
    std::function<void()> OnOk;
    std::function<void()> OnNo;
    engine::SpriteId sr = engine::kNoSprite;
    engine::Color color = engine::Color::White();
    engine::Vec2 position;     // of the picture, in the board's space
    float scale = 1.0f;
    bool visible = false;
    bool handlesShown = false;
    float timeLerp = 10.0f;
    float resizeValue = 1.0f;  // drag distance per unit of scale
    PsType _type = PsType::Resize;
    engine::Vec2 _basePos;
    engine::Vec2 _cachePos;
    bool _isEdit = false;

    // Smaller than this a stamp would vanish or turn inside out.
    static constexpr float kMinScale = 0.1f;
};

}  // namespace catnook
