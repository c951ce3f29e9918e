#pragma once

#include <functional>

#include "engine/anim/TweenHandle.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/Behaviour.h"
#include "game/minigames/arrows/Arrow.h"

namespace engine {
class SpriteRenderer;
}

namespace catnook {

// One falling arrow, reused from the game's pool. It falls at moveSpeed,
// slowly while in the answer box, and tells the game when it enters the
// box and when it leaves it unanswered.
class ArrowItem : public engine::Behaviour {
public:
    engine::SpriteRenderer* sr = nullptr;
    Arrow data;
    // World units a second.
    float curMoveSpeed = 0;
    float moveSpeed = 3;
    float moveSpeedOnBox = 0.8f;
    bool isOnMove = false;
    std::function<void(ArrowItem&)> onCollisionBox;
    std::function<void(ArrowItem&)> onDisableItem;
    engine::TweenHandle tween;
    // Answered: it goes with a pop.
    bool isOnClick = false;
    // The answer box's top and bottom (world y), set by the game.
    float boxTop = 0;
    float boxBottom = 0;

    void OnSpawn(const Arrow& arrow, engine::SpriteId sprite, std::function<void(ArrowItem&)> onBox,
                 std::function<void(ArrowItem&)> onLeave);
    // In the box: it slows down.
    void SlowDown() { curMoveSpeed = moveSpeedOnBox; }
    // Answered: grows a little, shrinks away and hides.
    void OnHide();
    bool IsInBox() const { return isInBox_; }

protected:
    void Update() override;

private:
    bool isInBox_ = false;
};

}  // namespace catnook
