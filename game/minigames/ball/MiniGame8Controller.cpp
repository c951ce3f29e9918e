/*
 * Plays one turn of the balance game frame by frame. Tilt and sway turn the ball, the cat and the
 * gauges follow, and the turn ends either past a fall angle or when the clock runs out.
 * PreloadGame restores the starting state with isOnGame off, and StartGame only raises that flag,
 * so a fresh turn needs them in that order. Both endings drop the flag before the result reaches
 * the ui, which counts the turns.
 */
#include "game/minigames/ball/MiniGame8Controller.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/anim/TweenManager.h"
#include "engine/input/Input.h"
#include "engine/rig/RigAnimation.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/common/AudioManager.h"
#include "game/minigames/ball/UIMiniGame8Controller.h"
#include "game/pets/CatRig.h"

namespace catnook {

void MiniGame8Controller::SetUpOnStart() {
    MiniGameController::SetUpOnStart();
    ui->OnShow();
    isOnGame = false;
}

void MiniGame8Controller::PlayMusic() {
    if (AudioManager::ins) AudioManager::ins->PlayMusic(MusicType::main_bg);
}

void MiniGame8Controller::PreloadGame() {
    isOnGame = false;
    curRotation = 0;
    timeOnGameCount = timeOnGame;
    sensitive = baseSensitive;
    sway.NewTurn();
    ball->SetLocalRotation(0);
    // A fall still being tweened would go on moving the cat after it is put back, so it is killed
    // first.
    GetWorld().Tweens().KillObject(*cat);
    cat->SetLocalPosition({kCatSide, catFeet});
    cat->SetLocalScale(engine::Vec2{1, 1});
    // Cleared before the animation is reset, so that an interrupted fall cannot report a lost turn
    // later.
    anim->SetOnComplete({});
    anim->ClearTracks();
    anim->SetToSetupPose();
    anim->Play(idle);
    ui->OnRestartGame();
    ui->UpdateTimeLine(timeOnGameCount, timeOnGame);
}

void MiniGame8Controller::OnClose() {
    MiniGameController::OnClose();
    anim->SetOnComplete({});
    ui->OnClose();
    isOnGame = false;
}

void MiniGame8Controller::ChangeCatInGame(int catIndex) {
    anim->SetSkin(CatRig::SkinName(catIndex));
    anim->SetToSetupPose();
}

UIMiniGameController* MiniGame8Controller::GetUI() { return ui; }

void MiniGame8Controller::Update() {
    if (restartKey && input->KeyPressed('k')) StartGame();
    if (!isOnGame) return;
    const float dt = GetWorld().Time().DeltaTime();
    // The sway is sampled by the seconds played so far: full time minus time left.
    Lean(input->Acceleration().x + sway.At(timeOnGame - timeOnGameCount), dt);
    ShowGauges();
    // Checked before the clock, so a fall in the last frame is still played as a fall.
    if (curRotation < minAngle || curRotation > maxAngle) {
        isOnGame = false;
        Fall();
        return;
    }
    if (timeOnGameCount <= 0) return;
    timeOnGameCount -= dt;
    ui->UpdateTimeLine(timeOnGameCount, timeOnGame);
    if (timeOnGameCount > 0) return;
    timeOnGameCount = timeOnGame;
    isOnGame = false;
    // On the zone's edge is already out of it.
    if (minBalanceAngle < curRotation && curRotation < maxBalanceAngle) ui->OnWinGame();
    else ui->OnLoseGame();
}

void MiniGame8Controller::Lean(float tilt, float dt) {
    // Tilting right turns the ball clockwise; the further it leans, the faster it goes.
    const float way = tilt > 0 ? -1.0f : tilt < 0 ? 1.0f : 0.0f;
    // Upright adds nothing, 30 degrees adds 0.5.
    const float lean = std::abs(std::sin(curRotation * std::numbers::pi_v<float> / 180));
    // The direction comes from the tilt alone, and the lean only adds speed. At 30 degrees with
    // tilt 0.2 and sensitive 22 the ball turns 22 * (0.2 + 0.5) = 15.4 degrees a second; with zero
    // tilt it stays put.
    curRotation += sensitive * dt * way * (std::abs(tilt) + lean);
    ball->SetLocalRotation(curRotation);
    const bool right = curRotation >= 0;
    cat->SetLocalScale(engine::Vec2{right ? 1.0f : -1.0f, 1});
    cat->SetLocalPosition({right ? kCatSide : -kCatSide, catFeet});
    // With the default values 22 grows by 4 a second and reaches 60 after 9.5 seconds.
    sensitive = std::min(maxSensitive, sensitive + speedSensitive * dt);
}

// Maps the angle to a gauge in two straight pieces that meet at kZoneShare. With the default
// angles -6 gives 0.08, -12 gives 0.16, -28.5 gives 0.58 and -45 gives 1. An overshoot gives more
// than 1, which the ui clamps.
void MiniGame8Controller::ShowGauges() {
    float left = 0, right = 0;
    if (curRotation < 0) {
        right = curRotation >= minBalanceAngle
                    ? curRotation * kZoneShare / minBalanceAngle
                    : kZoneShare + (1 - kZoneShare) * (curRotation - minBalanceAngle) / (minAngle - minBalanceAngle);
    } else if (curRotation > 0) {
        left = curRotation <= maxBalanceAngle
                   ? curRotation * kZoneShare / maxBalanceAngle
                   : kZoneShare + (1 - kZoneShare) * (curRotation - maxBalanceAngle) / (maxAngle - maxBalanceAngle);
    }
    ui->ShowGauges(left, right);
}

void MiniGame8Controller::Fall() {
    if (AudioManager::ins) AudioManager::ins->PlayAudio(ClipType::Crate_Break);
    anim->ClearTracks();
    anim->SetToSetupPose();
    // Off the ball on the side it leans to.
    const float side = cat->LocalScale().x;
    GetWorld().Tweens().LocalMove(cat, {side * fallTo.x, fallTo.y}, kFallSeconds);
    // Set before Play, and each step replaces the callback of the one before: fail ends, fail2
    // starts, and its end clears the callback and reports the loss once.
    anim->SetOnComplete([this] {
        anim->SetOnComplete([this] {
            anim->SetOnComplete({});
            ui->OnLoseGame();
        });
        anim->Play(fail2);
    });
    anim->Play(fail);
}

}  // namespace catnook
