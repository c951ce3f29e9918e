/*
 * Turns the pointer's path into cuts and misses and plays the cat's reaction to them. Each press
 * or drag is probed point by point; the first claw or paw met decides the swipe, and further
 * checks wait until the finger is lifted. The result goes to the marks, which do the counting and
 * call back to end the game. Input counts only between StartGame and the next reset or close. Two
 * animation callbacks, hooked up in Awake, bring the cat back to idle and keep the paws moving.
 */
#include "game/minigames/claws/MiniGame1Controller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/rig/RigAnimation.h"
#include "engine/scene/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/common/AudioManager.h"
#include "game/menus/ManagerAds.h"
#include "game/minigames/MiniGameData.h"
#include "game/minigames/MiniGameEffects.h"
#include "game/minigames/claws/FingerTrail.h"
#include "game/minigames/claws/LegCat.h"
#include "game/minigames/claws/UIMiniGame1Controller.h"
#include "game/pets/CatRig.h"

namespace catnook {

void MiniGame1Controller::Awake() {
    MiniGameController::Awake();
    model->SetOnComplete([this] { ModelPassEnded(); });
    hand->SetOnComplete([this] { HandPassEnded(); });
}

void MiniGame1Controller::SetUpOnStart() {
    MiniGameController::SetUpOnStart();
    if (ManagerAds::Ins) ManagerAds::Ins->ShowBanner();
    ui->OnShow();
    for (LegCat* leg : legs) leg->SetUp();
    isOnGame = false;
}

void MiniGame1Controller::PreloadGame() {
    // Presses are ignored from here until StartGame.
    isOnGame = false;
    isNotCheckOnTurn = false;
    PlayIdle();
    particle->Clear();
    effects->Clear();
    move->SetPosition(moveRest);
    ui->OnRestartGame();
}

void MiniGame1Controller::StartGame() {
    isOnGame = true;
    isNotCheckOnTurn = false;
}

void MiniGame1Controller::OnClose() {
    MiniGameController::OnClose();
    // Otherwise a pending return to idle could still start an animation after the game has closed.
    backToIdle_.Kill();
    // The banner came with the game and goes with it.
    if (ManagerAds::Ins) ManagerAds::Ins->HideBanner();
    ui->OnClose();
    isOnGame = false;
}

void MiniGame1Controller::ChangeCatInGame(int catIndex) {
    // The cat and its big paws are separate rigs, so both need the skin to look like the same cat.
    for (engine::RigAnimation* skeleton : {model, hand}) {
        skeleton->SetSkin(CatRig::SkinName(catIndex));
        skeleton->SetToSetupPose();
    }
}

UIMiniGameController* MiniGame1Controller::GetUI() { return ui; }

void MiniGame1Controller::PlayMusic() {
    if (AudioManager::ins) AudioManager::ins->PlayMusic(info->music);
}

void MiniGame1Controller::OnPointerDown(const engine::PointerEvent& event) {
    if (!isOnGame) return;
    const engine::Vec2 p = event.world;
    lastPoint = p;
    move->SetPosition(p);
    particle->Play(p);
    // A path of no length still gets one probe, so a plain tap on a claw cuts it, with the push to
    // the right.
    if (!isNotCheckOnTurn) CheckAlong(p, p);
}

void MiniGame1Controller::OnDrag(const engine::PointerEvent& event) {
    if (!isOnGame) return;
    const engine::Vec2 p = event.world;
    move->SetPosition(p);
    if (particle->IsPlaying()) particle->MoveTo(p);
    else particle->Play(p);
    const engine::Vec2 from = lastPoint;
    // Kept up to date even when the swipe has already counted, so the next stretch starts at the
    // finger.
    lastPoint = p;
    if (!isNotCheckOnTurn) CheckAlong(from, p);
}

void MiniGame1Controller::OnPointerUp(const engine::PointerEvent& /*event*/) {
    isNotCheckOnTurn = false;
    particle->Stop();
}

void MiniGame1Controller::CheckAlong(engine::Vec2 from, engine::Vec2 to) {
    const engine::Vec2 way = to - from;
    // Rounds up so that probes lie at most kProbeStep apart: 0.3 units give 4 steps of 0.075. At
    // least one step keeps the division below valid.
    const int steps = std::max(1, static_cast<int>(std::ceil(way.Length() / kProbeStep)));
    // A swipe to the right flings the claw to the right.
    const float sign = to.x >= from.x ? 1.0f : -1.0f;
    // Starts at 1 because `from` was already probed as the end of the stretch before.
    for (int i = 1; i <= steps; ++i) {
        const engine::Vec2 p = from + way * (static_cast<float>(i) / steps);
        engine::Collider* target = TargetAt(p);
        if (!target) continue;
        if (target->Tag() == kClawTag) Cut(*target->Object().GetComponentInParent<LegCat>(), sign, p);
        else Miss(p);
        // Only the first hit counts; going on would meet the paw behind the claw.
        return;
    }
}

engine::Collider* MiniGame1Controller::TargetAt(engine::Vec2 point) const {
    engine::Collider* paw = nullptr;
    for (engine::Collider* c : GetWorld().QueryPoint(point, 1u << targetLayer)) {
        if (c->Tag() == kClawTag) return c;
        // Remembered but not returned yet, since a claw may still follow in the list.
        if (!paw && c->Tag() == kPawTag) paw = c;
    }
    return paw;
}

void MiniGame1Controller::Cut(LegCat& leg, float sign, engine::Vec2 at) {
    // Without this the next drag event could run on into the paw and add a miss to the cut.
    isNotCheckOnTurn = true;
    leg.Remove(sign);
    PlayOnce(cut);
    effects->Spawn(cutFx, at);
    // Last, because the tenth cut makes the marks call OnWin on this controller.
    if (leg.isRight) ui->OnWinRightGame();
    else ui->OnWinLeftGame();
}

void MiniGame1Controller::Miss(engine::Vec2 at) {
    isNotCheckOnTurn = true;
    PlayOnce(fail);
    effects->Spawn(missFx, at);
    ui->OnLoseGame();
}

void MiniGame1Controller::PlayIdle() {
    // A late return to idle would reset the pose and restart the animation begun here.
    backToIdle_.Kill();
    model->ClearTracks();
    hand->ClearTracks();
    hand->Play(idle);
    hand->SetSpeed(kIdleSpeed);
    model->Play(idle);
}

void MiniGame1Controller::PlayOnce(const char* pose) {
    backToIdle_.Kill();
    model->ClearTracks();
    model->Play(pose);
}

void MiniGame1Controller::ModelPassEnded() {
    const engine::RigPose* pose = model->CurrentPose();
    // The idle loop reports its passes here too; only the cut and fail moves need a way back.
    if (!pose || (pose->name != cut && pose->name != fail)) return;
    backToIdle_ = GetWorld()
                      .Tweens()
                      .DelayedCall(pose->name == cut ? kAfterCut : kAfterFail,
                                   [this] {
                                       model->SetToSetupPose();
                                       model->Play(idle);
                                   })
                      .LinkTo(Object());
}

void MiniGame1Controller::HandPassEnded() {
    // A value of 0.6 spreads the toes, 0.8 sways again. This runs after every pass, so the paws
    // keep going without a timer.
    if (engine::Random::Instance().Value() < kIdle2Chance) {
        hand->Play(idle2);
    } else {
        hand->Play(idle);
        hand->SetSpeed(kIdleSpeed);
    }
}

}  // namespace catnook
