/*
 * Moves and sizes a stamp from pointer input until it is confirmed or cancelled. A handle sets
 * isOnEditStamp, Resize then follows the drag frame by frame, and the release clears it; OnOkItem
 * and OnNoItem end the placing through their callbacks.
 */
#include "game/drawing/StampBrush.h"

#include <algorithm>

namespace catnook {

void StampBrush::OnShow(engine::Vec2 pos) {
    visible = true;
    position = pos;
    scale = 1.0f;
    OnHideEditMode();
}

void StampBrush::OnMove(engine::Vec2 pos) { position = pos; }

void StampBrush::OnPush(engine::Vec2 pos) {
    position = pos;
    OnShowEditMode();
}

void StampBrush::Resize(const StampPointer& pointer, float deltaTime) {
    // The handle's press may come in before the stamp sees the frame: the
    // first frame held starts the edit then.
    if (pointer.pressed || (!_isEdit && pointer.held)) {
        _isEdit = true;
        _basePos = pointer.position;
    }
    if (_isEdit && pointer.held) {
        const engine::Vec2 v = pointer.position - _basePos;
        if (v.x * v.y > 0) {
            const float s = scale;
            const float m = v.Length();
            const float target = v.x > 0 ? s + m / resizeValue : s - m / resizeValue;
            // With scale 1, a drag of (3, 4), resizeValue 1 and timeLerp 10, the target is 1 + 5 =
            // 6; a 0.05 s frame goes half way, to 3.5. The clamp keeps a long frame from
            // overshooting.
            const float t = std::clamp(deltaTime * timeLerp, 0.0f, 1.0f);
            scale = std::max(kMinScale, s + (target - s) * t);
        }
    }
    if (pointer.released) {
        _isEdit = false;
        isOnEditStamp = false;
    }
}

void StampBrush::OnRotateItem() {
    _type = PsType::Rotate;
    isOnEditStamp = true;
}

void StampBrush::OnResizeItem() {
    _type = PsType::Resize;
    isOnEditStamp = true;
}

void StampBrush::OnOkItem() {
    OnHideEditMode();
    isOnEditStamp = false;
    // Runs while visible is still true, unlike OnNo, which runs after the stamp is hidden.
    if (OnOk) OnOk();
    visible = false;
}

void StampBrush::OnNoItem() {
    OnHideEditMode();
    visible = false;
    isOnEditStamp = false;
    if (OnNo) OnNo();
}

}  // namespace catnook
