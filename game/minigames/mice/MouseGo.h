#pragma once

#include "engine/anim/TweenHandle.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/PointerHandler.h"
#include "game/common/PoolItem.h"

namespace engine {
class SpriteRenderer;
}

namespace catnook {

class MiniGame4Controller;

enum class MouseType { Normal = 0, Special = 1 };

// A falling mouse of the mice game (pooled): it pops in, falls at its own
// speed until it is tapped or gets past the bottom line.
class MouseGo : public PoolItem, public engine::PointerHandler {
public:
    // Below this world height the mouse has got away.
    static constexpr float kEscapeY = -4.6f;

    MouseType type = MouseType::Normal;
    // Set by the template.
    engine::SpriteRenderer* render = nullptr;
    MiniGame4Controller* game = nullptr;

    void OnSpawn(MouseType mouseType, engine::SpriteId sprite, float fallSpeed);
    // Caught: it shrinks away and the game counts it.
    void OnClick();
    // Off the screen at once (a new run).
    void Remove();
    // Still falling: neither caught nor escaped.
    bool IsFalling() const { return falling_; }
    float Speed() const { return speed_; }

    void OnPointerDown(const engine::PointerEvent& /*event*/) override { OnClick(); }

protected:
    void Update() override;

private:
    engine::SequenceHandle tween_;
    float speed_ = 0;
    bool falling_ = false;
};

}  // namespace catnook
