/*
 * Builds each clip of the cat box as one tween sequence whose last step reports the end through
 * Send. Play resets the pieces, poses them, queues the steps and keeps the sequence in sequence_,
 * so that the next clip can kill it. box and glow have to be set before the first Play, which
 * takes their objects before it looks at the clip's name.
 */
#include "game/shop/catbox/BoxAnimation.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"

namespace catnook {

namespace {
constexpr float kDropHeight = 260;
}  // namespace

// The old sequence goes first, or its remaining steps would move the pieces after they are put
// back. The sprite is not touched, so each clip sets its own.
void BoxAnimation::Reset() {
    sequence_.Kill();
    engine::GameObject& b = box->Object();
    b.SetLocalPosition({0, 0});
    b.SetLocalScale(engine::Vec2{1, 1});
    b.SetLocalRotation(0);
    box->SetAlpha(1);
    glow->Object().SetActive(false);
}

bool BoxAnimation::Play(std::string_view clip) {
    engine::TweenManager& tweens = GetWorld().Tweens();
    engine::GameObject* b = &box->Object();
    engine::GameObject* g = &glow->Object();
    engine::SequenceHandle s = tweens.NewSequence();
    if (clip == kAppear) {
        Reset();
        box->SetSprite(closedSprite);
        b->SetLocalPosition({0, kDropHeight});
        b->SetLocalScale(engine::Vec2{0.6f, 0.6f});
        s.Append(tweens.LocalMove(b, {0, 0}, 0.35f).SetEase(engine::Ease::OutBounce))
            .Join(tweens.Scale(b, 1.0f, 0.35f).SetEase(engine::Ease::OutBack))
            .AppendInterval(0.15f)
            .AppendCallback([this] { Send("OnComplete"); });
    } else if (clip == kIdle) {
        // All steps here are appended, so their times add up: 4 x 0.12 + 0.1 + 0.12 + 0.12 + 0.2 =
        // 1.02 seconds until the event.
        Reset();
        box->SetSprite(closedSprite);
        // Two shakes, as if the cat inside were turning round.
        for (float angle : {8.0f, -8.0f, 6.0f, -6.0f}) s.Append(tweens.Rotate(b, angle, 0.12f).SetEase(engine::Ease::InOutSine));
        s.Append(tweens.Rotate(b, 0, 0.1f))
            .Append(tweens.Scale(b, engine::Vec2{1.06f, 0.94f}, 0.12f))
            .Append(tweens.Scale(b, 1.0f, 0.12f))
            .AppendInterval(0.2f)
            .AppendCallback([this] { Send("OnComplete1"); });
    } else if (clip == kOpen) {
        Reset();
        box->SetSprite(closedSprite);
        s.Append(tweens.Scale(b, engine::Vec2{1.15f, 0.82f}, 0.15f).SetEase(engine::Ease::OutQuad))
            .AppendCallback([this, g] {
                box->SetSprite(openSprite);
                // Reset hides the glow but leaves its scale, rotation and alpha as an earlier
                // opening ended them (1.3, 30 and 0), so all three are set again here.
                g->SetActive(true);
                g->SetLocalScale(engine::Vec2{0.2f, 0.2f});
                g->SetLocalRotation(0);
                glow->SetAlpha(1);
            })
            .Append(tweens.Scale(b, 1.0f, 0.2f).SetEase(engine::Ease::OutBack))
            .Join(tweens.Scale(g, 1.3f, 0.45f).SetEase(engine::Ease::OutQuad))
            .Join(tweens.Rotate(g, 30, 0.9f))
            .AppendInterval(0.25f)
            .Append(tweens.Fade(box, 0, 0.25f))
            .Join(tweens.Fade(glow, 0, 0.25f))
            .AppendCallback([this] { Send("OnComplete2"); });
    } else {
        // Reset has not run on this path, so a clip already playing goes on; only the new, still
        // empty sequence is dropped.
        s.Kill();
        return false;
    }
    current_ = std::string(clip);
    s.LinkTo(Object());
    sequence_ = s;
    return true;
}

// Runs as the last step of a sequence, and a handler may call Play from here, as UIOpenBox does;
// that kills the very sequence this call comes from.
void BoxAnimation::Send(const char* event) {
    if (onEvent) onEvent(event);
}

}  // namespace catnook
