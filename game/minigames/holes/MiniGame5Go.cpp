/*
 * Plays the life of one pooled item as a single tween sequence held in tween_, which a tap
 * replaces with another. While out_ is set the item can be tapped; whichever sequence reaches its
 * end reports to the controller, which frees the hole, and then deactivates the object for reuse.
 */
#include "game/minigames/holes/MiniGame5Go.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "game/minigames/holes/MiniGame5Controller.h"

namespace catnook {

void MiniGame5Go::OnSpawn(ItemType itemType, engine::SpriteId sprite, int hole) {
    type = itemType;
    render->SetSprite(sprite);
    indexOfMap = hole;
    out_ = true;
    tween_.Kill();
    engine::GameObject& o = Object();
    o.SetLocalScale(0);
    o.SetLocalRotation(0);
    engine::TweenManager& tweens = GetWorld().Tweens();
    tween_ = tweens.NewSequence();
    // The whole appearance lasts 0.2 + 0.015 + 1 + 0.015 + 0.2 = 1.43 seconds, and the item can be
    // tapped throughout, even while it grows or sinks.
    tween_.Append(tweens.Scale(&o, 1.1f, kGrowSeconds))
        .Append(tweens.Scale(&o, 1.0f, kSettleSeconds))
        .AppendInterval(MiniGame5Controller::timeExist)
        .Append(tweens.Scale(&o, 1.1f, kSettleSeconds))
        .Append(tweens.Scale(&o, 0.0f, kGrowSeconds))
        .AppendCallback([this] {
            out_ = false;
            game->OnChangeStates(indexOfMap);
            Object().SetActive(false);
        });
    tween_.LinkTo(o);
}

void MiniGame5Go::OnClickItem() {
    // A second press during the spin is ignored, so one item pays or costs once.
    if (!out_) return;
    out_ = false;
    // Stops the sinking sequence, whose callback would otherwise free the hole and hide the item
    // in the middle of the spin.
    tween_.Kill();
    engine::GameObject& o = Object();
    engine::TweenManager& tweens = GetWorld().Tweens();
    tween_ = tweens.NewSequence();
    // The spin and the shrinking start together after the short swell. The shrinking is the
    // longer, so the callback comes after about 0.015 + 0.3 = 0.315 seconds.
    tween_.Append(tweens.Scale(&o, 1.1f, kSettleSeconds))
        .Append(tweens.Rotate(&o, 270, kSpinSeconds))
        .Join(tweens.Scale(&o, 0.0f, kShrinkSeconds))
        .AppendCallback([this] {
            game->OnClickItem(type, indexOfMap);
            Object().SetActive(false);
        });
    tween_.LinkTo(o);
}

// Kills the sequence without its callback, so the hole is not reported free; the caller resets the
// occupancy itself.
void MiniGame5Go::Remove() {
    tween_.Kill();
    out_ = false;
    Object().SetActive(false);
}

}  // namespace catnook
