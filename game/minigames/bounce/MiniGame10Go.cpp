/*
 * Moves the ball and turns its position into events for the controller. LateUpdate compares the
 * areas under the ball with those of the frame before and acts only on entering or leaving. A hit
 * stays a mere flag until the ball meets the bottom wall, or until the next Update if the grace
 * there is already running.
 */
#include "game/minigames/bounce/MiniGame10Go.h"

#include <cmath>
#include <string>

#include "engine/anim/TweenManager.h"
#include "engine/scene/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/minigames/bounce/MiniGame10Controller.h"

namespace catnook {

void MiniGame10Go::Place(engine::Vec2 position) {
    Stop();
    isOnMoveDown = isOnClickEnter = isClickOnBall = false;
    Object().SetLocalPosition(position);
    // Where it stands now is no contact: a start inside the top wall asks for nothing.
    areas_ = AreasHere();
}

void MiniGame10Go::OnMoveDown(engine::Vec2 target, float seconds) {
    isOnMoveDown = true;
    curTarget = target;
    moveSpeed = seconds;
    tween_.Kill();
    tween_ = GetWorld().Tweens().Move(&Object(), target, seconds).SetEase(engine::Ease::Linear).LinkTo(Object());
}

void MiniGame10Go::OnMoveUp() {
    // Ends the grace, so that a ball just sent back cannot be counted as missed.
    missCheckLeft_ = 0;
    isOnMoveDown = isOnClickEnter = isClickOnBall = false;
    tween_.Kill();
    tween_ = GetWorld()
                 .Tweens()
                 .Move(&Object(), {curTarget.x, kTopY}, moveSpeed)
                 .SetEase(engine::Ease::Linear)
                 .LinkTo(Object());
    if (game) game->OnBallReturned();
}

void MiniGame10Go::Stop() {
    tween_.Kill();
    missCheckLeft_ = 0;
}

void MiniGame10Go::Update() {
    const float dt = GetWorld().Time().DeltaTime();
    Object().SetLocalRotation(std::fmod(Object().LocalRotation() + speedRotation * dt, 360.0f));
    if (missCheckLeft_ <= 0) return;
    // Looked at before time is taken off, so a hit in the last moment of the grace still counts.
    if (isClickOnBall) {
        OnMoveUp();
        return;
    }
    missCheckLeft_ -= dt;
    // Reports once: from the next frame on the early return above is taken.
    if (missCheckLeft_ <= 0 && game) game->OnLose();
}

void MiniGame10Go::LateUpdate() {
    const Areas now = AreasHere();
    const Areas before = areas_;
    // Stored before any call out, so that a Place made by one of them is not overwritten with old
    // contacts.
    areas_ = now;
    // Opens on the way down only; a ball passing the zone on its way up cannot be tapped.
    if (now.clickArea && !before.clickArea && isOnMoveDown) isOnClickEnter = true;
    if (!now.clickArea && before.clickArea) isOnClickEnter = false;
    if (now.topWall && !before.topWall && !isOnMoveDown && game) game->MoveDown();
    if (now.bottomWall && !before.bottomWall && isOnMoveDown) OnBottomWall();
}

void MiniGame10Go::OnBottomWall() {
    if (isClickOnBall) {
        OnMoveUp();
        return;
    }
    tween_.Kill();
    // 0.05 seconds is about three frames at 60 a second.
    missCheckLeft_ = kMissGrace;
}

MiniGame10Go::Areas MiniGame10Go::AreasHere() const {
    Areas here;
    // Tests the ball's centre, not its circle. Areas may overlap, as the zone and the bottom wall
    // do between -3.9 and -3.5, so several flags can be set together.
    for (engine::Collider* c : GetWorld().QueryPoint(Object().Position(), 1u << areaLayer)) {
        const std::string& tag = c->Tag();
        here.clickArea = here.clickArea || tag == kClickArea;
        here.topWall = here.topWall || tag == kTopWall;
        here.bottomWall = here.bottomWall || tag == kBottomWall;
    }
    return here;
}

}  // namespace catnook
