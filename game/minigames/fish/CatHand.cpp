/*
 * Plays a paw's reach as two chained moves, out to the target and back to rest, with a callback at
 * the end of each. One handle holds whichever move is running, so a reset or a new reach can stop
 * it at either stage.
 */
#include "game/minigames/fish/CatHand.h"

#include <utility>

#include "engine/anim/TweenManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "game/common/AudioManager.h"

namespace catnook {

void CatHand::Awake() { basePos = Object().LocalPosition(); }

void CatHand::SetUpDefault() {
    tween_.Kill();
    sr->SetSprite(sprites[0]);
    Object().SetLocalPosition(basePos);
}

void CatHand::PlayAnim(std::function<void()> onArrive, std::function<void()> onBack) {
    tween_.Kill();
    sr->SetSprite(sprites[0]);
    if (AudioManager::ins) AudioManager::ins->PlayAudio(ClipType::Fly);
    engine::TweenManager& tweens = GetWorld().Tweens();
    tween_ = tweens.LocalMove(&Object(), target, timeMove1)
                 .OnComplete([this, &tweens, onArrive = std::move(onArrive), onBack = std::move(onBack)] {
                     // Runs while the open paw is still shown; the holding sprite follows.
                     if (onArrive) onArrive();
                     sr->SetSprite(sprites[1]);
                     // Storing the return move in the same handle lets SetUpDefault stop it too.
                     tween_ = tweens.LocalMove(&Object(), basePos, timeMove2).OnComplete([this, onBack] {
                         sr->SetSprite(sprites[0]);
                         if (onBack) onBack();
                     });
                 });
}

}  // namespace catnook
