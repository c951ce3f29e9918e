/*
 * Drives a TweenManager through a scene world in simulated frames and checks what tweens do to
 * positions, scales, alphas and callbacks. The tests start tweens, advance time with Step or
 * StepSeconds, then compare values partway and after the end. Between them they cover killing,
 * restarting, destroyed targets, time scale, sequences, delays, loops and paths, and a last test
 * checks the easing curves on their own.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/anim/TweenManager.h"
#include "engine/scene/AlphaGroup.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/support/SceneFixture.h"
#include "engine/ui/Image.h"

namespace engine::test {
namespace {

// tweens and obj are initialized from the world of the base fixture, which is constructed before
// them.
class TweenTest : public SceneFixture {
protected:
    TweenManager& tweens = world.Tweens();
    GameObject* obj = world.CreateObject("obj");
};

TEST_F(TweenTest, MoveReachesTargetAndCompletesOnce) {
    int completions = 0;
    tweens.Move(obj, {2, 1}, 0.5f).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
    StepSeconds(0.25f);
    // Half of 0.5 seconds with linear easing gives half of the way: x = 1 of 2.
    EXPECT_NEAR(obj->Position().x, 1.0f, 1e-3);
    // Runs to 0.75 seconds, past the end, to show that the tween stops exactly on its target,
    // completes once and is removed.
    StepSeconds(0.5f);
    EXPECT_EQ(obj->Position(), (Vec2{2, 1}));
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(tweens.Count(), 0u);
}

// A plain Kill leaves the object where it is and stays silent; Kill(true) jumps to the end value
// and fires the completion.
TEST_F(TweenTest, KillByHandleStopsWithoutCompletionUnlessAsked) {
    int completions = 0;
    TweenHandle h = tweens.Move(obj, {2, 0}, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completions; });
    StepSeconds(0.5f);
    h.Kill();
    const Vec2 stoppedAt = obj->Position();
    StepSeconds(1.0f);
    EXPECT_EQ(obj->Position(), stoppedAt);
    EXPECT_NEAR(stoppedAt.x, 1.0f, 1e-3);
    EXPECT_EQ(completions, 0);
    EXPECT_FALSE(h.IsActive());
    h.Kill(true);  // already dead: nothing happens
    EXPECT_EQ(completions, 0);

    TweenHandle h2 = tweens.Move(obj, {5, 0}, 1.0f).OnComplete([&] { ++completions; });
    // One frame into a one-second move, so reaching x = 5 can only come from the kill.
    Step();
    h2.Kill(true);
    EXPECT_EQ(obj->Position(), (Vec2{5, 0}));
    EXPECT_EQ(completions, 1);
}

// The fade targets the renderer, not the object that owns it, so killing by object ends the move
// and the scale but leaves the fade. KillTarget returns how many tweens it ended.
TEST_F(TweenTest, KillByTargetMatchesExactTargetOnly) {
    auto* sr = obj->AddComponent<SpriteRenderer>(boxSprite);
    int completions = 0;
    tweens.Move(obj, {1, 0}, 1.0f).OnComplete([&] { ++completions; });
    tweens.Scale(obj, 2.0f, 1.0f).OnComplete([&] { ++completions; });
    tweens.Fade(sr, 0.0f, 1.0f);
    EXPECT_EQ(tweens.KillTarget(obj, true), 2);
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(obj->Position(), (Vec2{1, 0}));
    EXPECT_EQ(obj->LocalScale(), (Vec2{2, 2}));
    EXPECT_EQ(tweens.Count(sr), 1) << "the renderer's fade has another target";
    EXPECT_EQ(tweens.KillTarget(sr), 1);
    EXPECT_EQ(tweens.Count(), 0u);
}

TEST_F(TweenTest, KillAndRestartOnSameTargetInOneFrameStartsFromCurrentValue) {
    tweens.Move(obj, {2, 0}, 1.0f).SetEase(Ease::Linear);
    StepSeconds(0.5f);
    tweens.KillTarget(obj);
    tweens.Move(obj, {0, 0}, 1.0f).SetEase(Ease::Linear);
    // One frame is 1/60 second, so the new linear move from 1 to 0 should stand at about 0.983. A
    // start taken from anywhere but the current position would show as a jump.
    Step();
    // Continues from x = 1 back towards 0, no jump.
    EXPECT_NEAR(obj->Position().x, 1.0f - 1.0f / 60.0f, 1e-3);
    StepSeconds(1.0f);
    EXPECT_EQ(obj->Position(), (Vec2{0, 0}));
}

TEST_F(TweenTest, KillInsideCallbacks) {
    // A tween killing itself from its update, and a completion killing another tween.
    TweenHandle self;
    int updates = 0;
    // The callback captures the handle by reference, so self has to be declared first and is
    // filled in by the time an update runs.
    self = tweens.Number(0, 1, 1.0f, [&](float) {
        ++updates;
        self.Kill();
    });
    TweenHandle other = tweens.Move(obj, {3, 0}, 10.0f);
    bool otherCompleted = false;
    other.OnComplete([&] { otherCompleted = true; });
    // Fires 0.1 seconds into a ten-second move, so the final position and the completion both come
    // from Kill(true) called inside another tween's callback.
    tweens.DelayedCall(0.1f, [&] { other.Kill(true); });
    StepSeconds(0.2f);
    EXPECT_EQ(updates, 1);
    EXPECT_TRUE(otherCompleted);
    EXPECT_EQ(obj->Position(), (Vec2{3, 0}));
    EXPECT_EQ(tweens.Count(), 0u);
}

// Starting a tween from a completion adds to the manager while it is in the middle of updating,
// and the new tween must survive that.
TEST_F(TweenTest, CompletionMayStartTheNextTweenOnTheSameTarget) {
    // The spawn animation: scale to 1.1, then to 1.
    tweens.Scale(obj, 1.1f, 0.2f).OnComplete([&] { tweens.Scale(obj, 1.0f, 0.05f); });
    StepSeconds(0.2f);
    EXPECT_NEAR(obj->LocalScale().x, 1.1f, 1e-4);
    // 0.1 seconds leaves room for the whole 0.05-second second part.
    StepSeconds(0.1f);
    EXPECT_NEAR(obj->LocalScale().x, 1.0f, 1e-4);
}

// Covers three ties to an object: a component of it as target, the object itself as target, and a
// number tween, which has no target and needs LinkTo. Without that link its callback would go on
// using the renderer after it was freed.
TEST_F(TweenTest, DestroyingTheTargetKillsItsTweens) {
    auto* sr = obj->AddComponent<SpriteRenderer>(boxSprite);
    bool completed = false;
    tweens.Fade(sr, 0.0f, 1.0f).OnComplete([&] { completed = true; });
    tweens.Move(obj, {1, 1}, 1.0f);
    tweens.Number(0, 100, 1.0f, [sr](float v) { sr->SetAlpha(v / 100); }).LinkTo(*obj);
    StepSeconds(0.1f);
    obj->Destroy();
    // The count is checked after a further frame, which gives the destruction time to take effect.
    Step();
    EXPECT_EQ(tweens.Count(), 0u);
    StepSeconds(1.0f);  // nothing touches the freed renderer (ASan would tell)
    // Death of the target is not a completion, so the callback stays silent.
    EXPECT_FALSE(completed);
}

TEST_F(TweenTest, ScaledAndUnscaledTime) {
    // With the scale at zero, scaled tweens stand still, while those marked unscaled run their
    // full course.
    world.Time().SetTimeScale(0);
    GameObject* other = world.CreateObject("other");
    tweens.Move(obj, {1, 0}, 0.5f);
    tweens.Move(other, {1, 0}, 0.5f).SetUnscaled();
    bool called = false;
    // The last argument makes the delayed call run on unscaled time.
    tweens.DelayedCall(0.3f, [&] { called = true; }, true);
    StepSeconds(0.6f);
    EXPECT_EQ(obj->Position(), (Vec2{0, 0}));
    EXPECT_EQ(other->Position(), (Vec2{1, 0}));
    EXPECT_TRUE(called);
}

// The same Fade call works on different component types. 0.3 seconds outlasts both fades, so the
// end values are compared as floats without a wide tolerance.
TEST_F(TweenTest, FadesImagesAndAlphaGroups) {
    GameObject* ui = world.CreateUiObject("panel");
    auto* image = ui->AddComponent<ui::Image>();
    auto* group = ui->AddComponent<AlphaGroup>(0.0f);
    tweens.Fade(image, 0.25f, 0.2f);
    tweens.Fade(group, 1.0f, 0.2f);
    StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(image->Alpha(), 0.25f);
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
}

// The timeline is: move and joined scale from 0 to 0.5, a pause until 1.0, the callback at 1.0,
// then the second move until 1.5. The joined part runs beside the one before it and adds nothing
// to the duration.
TEST_F(TweenTest, SequenceRunsPartsInOrderWithJoinIntervalAndCallbacks) {
    std::vector<std::string> log;
    GameObject* other = world.CreateObject("other");
    SequenceHandle s = tweens.NewSequence();
    TweenHandle first = tweens.Move(obj, {1, 0}, 0.5f).OnComplete([&] { log.push_back("move"); });
    s.Append(first)
        .Join(tweens.Scale(other, 2.0f, 0.5f))
        .AppendInterval(0.5f)
        .AppendCallback([&] { log.push_back("callback"); })
        .Append(tweens.Move(obj, {1, 1}, 0.5f));
    s.OnComplete([&] { log.push_back("sequence"); });
    EXPECT_FLOAT_EQ(s.Duration(), 1.5f);
    EXPECT_FALSE(first.IsActive()) << "a part belongs to its sequence";
    // The parts no longer count on their own; the sequence is the one tween left.
    EXPECT_EQ(tweens.Count(), 1u);

    StepSeconds(0.5f);
    EXPECT_EQ(obj->Position(), (Vec2{1, 0}));
    EXPECT_EQ(other->LocalScale(), (Vec2{2, 2}));
    EXPECT_EQ(log, (std::vector<std::string>{"move"}));
    StepSeconds(0.5f);
    EXPECT_EQ(log, (std::vector<std::string>{"move", "callback"}));
    // At 1.0 seconds the pause is over and the callback has run, but the second move has not yet
    // shifted the object.
    EXPECT_EQ(obj->Position(), (Vec2{1, 0}));
    StepSeconds(0.6f);
    EXPECT_EQ(obj->Position(), (Vec2{1, 1}));
    EXPECT_EQ(log, (std::vector<std::string>{"move", "callback", "sequence"}));
}

// The second callback is due at the same moment as the first, so the kill has to take effect
// within the frame, not at the next one.
TEST_F(TweenTest, SequenceKilledByItsOwnCallbackStopsAtOnce) {
    SequenceHandle s = tweens.NewSequence();
    int after = 0;
    s.AppendCallback([&] { s.Kill(); }).AppendCallback([&] { ++after; }).Append(tweens.Move(obj, {1, 0}, 0.1f));
    StepSeconds(0.5f);
    EXPECT_EQ(after, 0);
    EXPECT_EQ(obj->Position(), (Vec2{0, 0}));
}

// Only the first part's target is destroyed, yet the whole sequence ends, so the second part never
// moves obj although obj is still alive.
TEST_F(TweenTest, SequenceIsKilledWhenAPartsTargetIsDestroyed) {
    GameObject* other = world.CreateObject("other");
    SequenceHandle s = tweens.NewSequence();
    s.Append(tweens.Move(other, {1, 0}, 0.5f)).Append(tweens.Move(obj, {1, 0}, 0.5f));
    Step();
    other->Destroy();
    Step();
    EXPECT_FALSE(s.IsActive());
    StepSeconds(1.0f);
    EXPECT_EQ(obj->Position(), (Vec2{0, 0}));
}

// After its first frame a tween can no longer be appended. The sequence stays empty, with duration
// 0, and the tween carries on by itself.
TEST_F(TweenTest, StartedTweenCannotJoinASequence) {
    TweenHandle running = tweens.Move(obj, {1, 0}, 1.0f);
    Step();
    SequenceHandle s = tweens.NewSequence();
    s.Append(running);
    EXPECT_TRUE(running.IsActive());
    EXPECT_FLOAT_EQ(s.Duration(), 0.0f);
}

// The delay comes once, before the first loop: waiting until 0.5, out until 1.0, back until 1.5.
// The checks fall at 0.45, 1.0 and 1.6 seconds; a delay repeated per loop would still be running
// at the last one.
TEST_F(TweenTest, DelayAndYoyoLoops) {
    tweens.Move(obj, {1, 0}, 0.5f).SetEase(Ease::Linear).SetDelay(0.5f).SetLoops(2, LoopType::Yoyo);
    StepSeconds(0.45f);
    EXPECT_EQ(obj->Position(), (Vec2{0, 0})) << "still in its delay";
    StepSeconds(0.55f);
    // The turning point may fall a frame away: at 2 units per second, one frame of 1/60 second is
    // about 0.033.
    EXPECT_NEAR(obj->Position().x, 1.0f, 0.05f);
    StepSeconds(0.6f);
    EXPECT_EQ(obj->Position(), (Vec2{0, 0}));
    EXPECT_EQ(tweens.Count(), 0u);
}

TEST_F(TweenTest, PathPassesThroughWaypoints) {
    obj->SetPosition({0, 0});
    tweens.Path(obj, {{1, 1}, {2, 0}}, 1.0f).SetEase(Ease::Linear);
    float highest = 0;
    // 70 frames are about 1.17 seconds, enough to finish the one-second path.
    for (int i = 0; i < 70; ++i) {
        Step();
        highest = std::max(highest, obj->Position().y);
    }
    EXPECT_EQ(obj->Position(), (Vec2{2, 0}));
    // The peak is sampled once per frame and can be missed slightly, hence the tolerance.
    EXPECT_NEAR(highest, 1.0f, 0.05f);
}

TEST_F(TweenTest, NumberTweenReportsValuesAndNullTargetsGiveInactiveHandles) {
    float last = -1;
    tweens.Number(10, 20, 0.5f, [&](float v) { last = v; }).SetEase(Ease::Linear);
    StepSeconds(0.25f);
    // Halfway from 10 to 20. The initial -1 lies outside the range, so a callback that never ran
    // would show.
    EXPECT_NEAR(last, 15, 0.01);
    StepSeconds(0.5f);
    EXPECT_FLOAT_EQ(last, 20);
    EXPECT_FALSE(tweens.Move(nullptr, {1, 1}, 1).IsActive());
    // The component type is spelled out because it can't be deduced from nullptr.
    EXPECT_FALSE(tweens.Fade<SpriteRenderer>(nullptr, 0, 1).IsActive());
}

// Walks the enum by number from Linear to InOutBounce, so a curve placed outside that range would
// not be tested. The samples at 0.001 and 0.999 catch curves that jump near their ends even though
// the end values are right.
TEST(EaseTest, EveryCurveStartsAtZeroAndEndsAtOne) {
    for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBounce); ++e) {
        const Ease ease = static_cast<Ease>(e);
        EXPECT_FLOAT_EQ(Evaluate(ease, 0), 0) << e;
        EXPECT_FLOAT_EQ(Evaluate(ease, 1), 1) << e;
        EXPECT_NEAR(Evaluate(ease, 0.999f), 1, 0.05) << e;
        EXPECT_NEAR(Evaluate(ease, 0.001f), 0, 0.05) << e;
    }
    EXPECT_GT(Evaluate(Ease::OutBack, 0.8f), 1.0f) << "back overshoots";
    EXPECT_LT(Evaluate(Ease::InQuad, 0.5f), 0.5f);
    EXPECT_GT(Evaluate(Ease::OutQuad, 0.5f), 0.5f);
    EXPECT_FLOAT_EQ(Evaluate(Ease::InOutCubic, 0.5f), 0.5f);
}

}  // namespace
}  // namespace engine::test
