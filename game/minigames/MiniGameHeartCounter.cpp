/*
 * Keeps an endless game's heart total and animates each gain. One heart image serves every pop, so
 * Add cuts off a running pop and starts it over; the total and its text change at once and don't
 * wait for the animation.
 */
#include "game/minigames/MiniGameHeartCounter.h"

#include <string>

#include "engine/anim/Ease.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/GameHelper.h"

namespace catnook {

namespace {
// Where the popping heart starts, over the counter's heart icon.
constexpr engine::Vec2 kHeartRest{-80, 0};
}  // namespace

void MiniGameHeartCounter::Reset() {
    // Stopped before the heart is hidden, so the old sequence no longer drives it.
    pop_.Kill();
    value = 0;
    text->SetText("0");
    heart->Object().SetActive(false);
    counter->Object().SetLocalScale(1);
}

void MiniGameHeartCounter::Add(int hearts) {
    value += hearts;
    text->SetText(std::to_string(value));
    engine::GameObject& pop = heart->Object();
    engine::TweenManager& tweens = heart->GetWorld().Tweens();
    pop_.Kill();
    // The last pop may have left the heart raised, enlarged and transparent, so place, scale and
    // alpha are all restored.
    pop.SetLocalPosition(kHeartRest);
    pop.SetLocalScale(0.6f);
    heart->SetAlpha(1);
    pop.SetActive(true);
    pop_ = tweens.NewSequence();
    // Rise, growth and fade run together for 0.35 s, from y 0 to 70, and then the heart is hidden.
    pop_.Append(tweens.LocalMove(&pop, {kHeartRest.x, kHeartRest.y + kPopRise}, kPopSeconds).SetEase(engine::Ease::OutQuad))
        .Join(tweens.Scale(&pop, 1.2f, kPopSeconds))
        .Join(tweens.Fade(heart, 0.0f, kPopSeconds))
        .AppendCallback([&pop] { pop.SetActive(false); });
    pop_.LinkTo(pop);
    GameHelper::DoScaleAnim(counter, 1, 1.15f, 0.08f, 0.12f);
}

}  // namespace catnook
