/*
 * Moves one pooled mouse from release to catch or escape. OnSpawn starts the fall, Update carries
 * it down, and OnClick or the escape line ends it and tells the controller. The falling_ flag lets
 * a mouse be reported once per release, and the single tween_ handle keeps two scale animations
 * from running together.
 */
#include "game/minigames/mice/MouseGo.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "game/minigames/MiniGameEffects.h"
#include "game/minigames/mice/MiniGame4Controller.h"

namespace catnook {

void MouseGo::OnSpawn(MouseType mouseType, engine::SpriteId sprite, float fallSpeed) {
    Object().SetActive(true);
    render->SetSprite(sprite);
    type = mouseType;
    speed_ = fallSpeed;
    falling_ = true;
    engine::TweenManager& tweens = GetWorld().Tweens();
    // A shrink left from the last use would hide the mouse again through its callback, and it may
    // have left the scale at 0.
    tween_.Kill();
    Object().SetLocalScale(1);
    tween_ = tweens.NewSequence();
    tween_.Append(tweens.Scale(&Object(), 1.1f, 0.1f)).Append(tweens.Scale(&Object(), 1.0f, 0.015f));
    tween_.LinkTo(Object());
}

void MouseGo::OnClick() {
    // A mouse shrinking away is caught already.
    if (!falling_) return;
    falling_ = false;
    engine::TweenManager& tweens = GetWorld().Tweens();
    tween_.Kill();
    tween_ = tweens.NewSequence();
    tween_.Append(tweens.Scale(&Object(), 1.1f, 0.015f))
        .Append(tweens.Scale(&Object(), 0.0f, 0.2f))
        .AppendCallback([this] { Object().SetActive(false); });
    tween_.LinkTo(Object());
    game->effects->Spawn(game->catchFx, Object().Position());
    game->OnMouseClick(type);
}

void MouseGo::Remove() {
    tween_.Kill();
    falling_ = false;
    Object().SetActive(false);
}

void MouseGo::Update() {
    if (!falling_) return;
    engine::GameObject& o = Object();
    const engine::Vec2 p = o.LocalPosition();
    // The fall is in the controller's local space, while the escape test below uses the world
    // height.
    o.SetLocalPosition({p.x, p.y - speed_ * GetWorld().Time().DeltaTime()});
    if (o.Position().y >= kEscapeY) return;
    game->effects->Spawn(game->escapeFx, {o.Position().x, kEscapeY});
    // The mouse is put away before the report, since the fifth escape ends the game within that
    // call.
    Remove();
    game->OnMouseOverEnd();
}

}  // namespace catnook
