/*
 * Shows the state of a turn and decides what follows it. Each result fills a heart or a bolt, then
 * schedules either the flash for the next turn or, at a full row, the result of the whole game.
 * Only one such call is pending at a time: next_ holds it, and a new result, OnShow or OnClose
 * kills it.
 */
#include "game/minigames/ball/UIMiniGame8Controller.h"

#include <algorithm>

#include "engine/anim/TweenManager.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/minigames/MiniGameData.h"
#include "game/minigames/MiniGameTimeLine.h"
#include "game/minigames/UIMiniGame.h"
#include "game/minigames/ball/MiniGame8Controller.h"

namespace catnook {

namespace {

// Only the width changes: share 0.16 of a width of 300 gives 48. The clamp keeps an overshoot past
// the fall angle from widening the clip beyond its gauge.
void Fill(engine::GameObject& clip, float width, float share) {
    engine::ui::RectTransform* rect = clip.Rect();
    rect->SetSize({width * std::clamp(share, 0.0f, 1.0f), rect->Size().y});
}

// Reads the share back from the clip, so it returns the clamped value; a width not yet set gives 0
// instead of a division by zero.
float Share(const engine::GameObject& clip, float width) {
    return width > 0 ? clip.Rect()->Size().x / width : 0;
}

}  // namespace

void UIMiniGame8Controller::OnShow() {
    UIMiniGameController::OnShow();
    next_.Kill();
    hearts.Reset();
    bolts.Reset();
}

void UIMiniGame8Controller::OnRestartGame() { ShowGauges(0, 0); }

void UIMiniGame8Controller::OnClose() {
    next_.Kill();
    UIMiniGameController::OnClose();
}

void UIMiniGame8Controller::UpdateTimeLine(float time, float maxTime) {
    ShowTimeLine(*timeLine, timeLineWidth, *timeLineTxt, time, maxTime);
}

void UIMiniGame8Controller::ShowGauges(float left, float right) {
    Fill(*leftIm, gaugeWidth, left);
    Fill(*rightIm, gaugeWidth, right);
}

float UIMiniGame8Controller::LeftGauge() const { return Share(*leftIm, gaugeWidth); }
float UIMiniGame8Controller::RightGauge() const { return Share(*rightIm, gaugeWidth); }

void UIMiniGame8Controller::OnWinGame() {
    if (engine::ui::Image* mark = hearts.Fill()) HeartAnim(mark);
    engine::TweenManager& tweens = GetWorld().Tweens();
    next_.Kill();
    // The game is told of the win at once, while the result waits kResultDelay so that the last
    // heart can be seen.
    if (hearts.count == kWinCount) {
        game->OnWin();
        next_ = tweens.DelayedCall(kResultDelay, [this] { OnWin(); }).LinkTo(Object());
        return;
    }
    // Captures nothing and looks UIMiniGame up when it fires, since it may be gone by then.
    next_ = tweens.DelayedCall(kNextDelay, [] {
                      if (UIMiniGame::ins) UIMiniGame::ins->PlayFlashPreload(kCountdown);
                  }).LinkTo(Object());
}

void UIMiniGame8Controller::OnLoseGame() {
    if (engine::ui::Image* mark = bolts.Fill()) BoltAnim(mark);
    engine::TweenManager& tweens = GetWorld().Tweens();
    next_.Kill();
    if (bolts.count == kLoseCount) {
        game->OnLose();
        // Names the base class to show its losing result directly, without virtual dispatch.
        next_ = tweens.DelayedCall(kResultDelay, [this] { UIMiniGameController::OnLose(); }).LinkTo(Object());
        return;
    }
    next_ = tweens.DelayedCall(kNextDelay, [] {
                      if (UIMiniGame::ins) UIMiniGame::ins->PlayFlashPreload(kCountdown);
                  }).LinkTo(Object());
}

void UIMiniGame8Controller::OnWin() {
    if (UIMiniGame::ins) UIMiniGame::ins->OnWin(game->info->rewardValue);
}

}  // namespace catnook
