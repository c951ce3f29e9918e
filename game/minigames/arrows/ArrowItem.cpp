/*
 * Moves one arrow down the screen and reports when it crosses the edges of the box. OnSpawn resets
 * a pooled arrow and arms both callbacks, and Update then lowers it frame by frame. The run ends
 * either with the pop from OnHide or with the leave callback below the box. Both ways end with the
 * object inactive, which is what marks it free for reuse.
 */
#include "game/minigames/arrows/ArrowItem.h"

#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/World.h"

namespace catnook {

void ArrowItem::OnSpawn(const Arrow& arrow, engine::SpriteId sprite, std::function<void(ArrowItem&)> onBox,
                        std::function<void(ArrowItem&)> onLeave) {
    // A pop still running would end by hiding the arrow that is being spawned.
    tween.Kill();
    isOnClick = false;
    isInBox_ = false;
    curMoveSpeed = moveSpeed;
    // An earlier pop shrank the object to 0.
    Object().SetLocalScale(1);
    isOnMove = true;
    sr->SetSprite(sprite);
    data = arrow;
    onCollisionBox = std::move(onBox);
    onDisableItem = std::move(onLeave);
    Object().SetActive(true);
}

void ArrowItem::OnHide() {
    isOnClick = true;
    // Stops Update, so an answered arrow can no longer report that it left the box.
    isOnMove = false;
    tween.Kill();
    engine::TweenManager& tweens = GetWorld().Tweens();
    engine::SequenceHandle pop = tweens.NewSequence();
    pop.Append(tweens.Scale(&Object(), 1.2f, 0.04f))
        .Append(tweens.Scale(&Object(), 0.0f, 0.2f))
        .AppendCallback([this] { Object().SetActive(false); });
    pop.LinkTo(Object());
    tween = pop;
}

void ArrowItem::Update() {
    if (!isOnMove) return;
    const engine::Vec2 p = Object().LocalPosition();
    const float y = p.y - curMoveSpeed * GetWorld().Time().DeltaTime();
    Object().SetLocalPosition({p.x, y});
    // At most one crossing is reported a frame, so the entry comes before the leave even after a
    // long frame.
    if (!isInBox_ && y <= boxTop) {
        isInBox_ = true;
        if (onCollisionBox) onCollisionBox(*this);
    } else if (isInBox_ && y < boxBottom) {
        isOnMove = false;
        Object().SetActive(false);
        if (onDisableItem) onDisableItem(*this);
    }
}

}  // namespace catnook
