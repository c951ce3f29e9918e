#include "game/ui/WhiteFlash.h"

#include <utility>

#include "engine/anim/TweenManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"

namespace catnook {

void PlayWhiteFlash(engine::TweenHandle& tween, engine::ui::Image& image, const engine::GameObject& owner,
                    const FlashTimings& timings, std::function<void()> atWhite) {
    tween.Kill();
    image.Object().SetActive(true);
    if (timings.fromAlpha) image.SetAlpha(*timings.fromAlpha);
    engine::TweenManager& tweens = owner.GetWorld().Tweens();
    engine::SequenceHandle flash = tweens.NewSequence();
    flash.Append(tweens.Fade(&image, 1, timings.fadeIn))
        .AppendCallback([atWhite = std::move(atWhite)] {
            if (atWhite) atWhite();
        })
        .AppendInterval(timings.hold)
        .Append(tweens.Fade(&image, 0, timings.fadeOut))
        .AppendCallback([&image] { image.Object().SetActive(false); });
    if (timings.unscaled) flash.SetUnscaled();
    flash.LinkTo(owner);
    tween = flash;
}

}  // namespace catnook
