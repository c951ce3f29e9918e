/*
 * Fades an image to full alpha, runs a callback there, then fades it out and switches it off, as
 * one sequence linked to the owner. Timings pass through Calmed first, which shortens them when
 * reduced motion is wanted.
 */
#include "game/ui/WhiteFlash.h"

#include <algorithm>
#include <utility>

#include "engine/anim/TweenManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "game/core/ReducedMotion.h"

namespace catnook {

namespace {
constexpr float kCalmFadeIn = 0.1f;
constexpr float kCalmFadeOut = 0.15f;
}  // namespace

FlashTimings Calmed(FlashTimings timings) {
    if (!ReducedMotion::Wanted()) return timings;
    // Caps rather than sets the time: 0.5 becomes 0.1, while 0.05 stays.
    timings.fadeIn = std::min(timings.fadeIn, kCalmFadeIn);
    timings.hold = 0;
    timings.fadeOut = std::min(timings.fadeOut, kCalmFadeOut);
    return timings;
}

void PlayWhiteFlash(engine::TweenHandle& tween, engine::ui::Image& image, const engine::GameObject& owner,
                    const FlashTimings& wanted, std::function<void()> atWhite) {
    const FlashTimings timings = Calmed(wanted);
    // An earlier flash on this handle would otherwise keep changing the same image's alpha.
    tween.Kill();
    image.Object().SetActive(true);
    // Without a starting alpha, the fade begins from whatever the image has now.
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
