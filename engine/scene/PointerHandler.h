#pragma once

#include "engine/core/Vec2.h"

namespace engine {

class Collider;

// One moment of a press on the world, as a PointerHandler sees it.
struct PointerEvent {
    Vec2 screen;      // pixels, y down
    Vec2 world;       // world units, y up
    Vec2 pressWorld;  // where the press went down
    Vec2 delta;       // world units moved since the last event of this press
    // Down: the collider pressed. Drag and up: the frontmost collider under
    // the pointer now (another one when the finger has moved on; nullptr over
    // nothing), so a swipe can tell what it crosses.
    Collider* collider = nullptr;
};

// Takes presses on the world. Mix it into a behaviour (class Paw : public
// Behaviour, public PointerHandler) on a collider's object or above it.
//
// A press that no interface control takes (controls keep the pointer, as a
// tap on a button never reaches the house) goes to the frontmost collider
// under it; the nearest object from that collider's up that has an active,
// enabled handler gets the press: OnPointerDown, then OnDrag every frame the
// pointer moves while held, then OnPointerUp when it is lifted, wherever that
// is. A press that starts over no handler is nobody's, even if it moves onto
// one. So to follow a swipe across many colliders, put the handler on a
// backdrop collider sorted behind them and read `collider` in OnDrag.
//
// Mouse and touch come alike (Input's primary pointer), and so do the
// automation's tap, tapworld and drag. Calls come in the frame's world
// pointer step, after the interface and before Update.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;

    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& /*event*/) {}
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
};

}  // namespace engine
