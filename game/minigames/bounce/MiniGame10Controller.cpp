/*
 * Leads the game from one descent to the next. StartGame sends the ball down, and from then on the
 * ball calls back: MoveDown when it is at the top again, OnBallReturned when it is sent up, OnLose
 * when it was missed. A tap only marks the ball as hit, and the ball itself decides when to turn.
 * The counters start at zero in SetUpOnStart and are left alone by PreloadGame.
 */
#include "game/minigames/bounce/MiniGame10Controller.h"

#include <algorithm>

#include "engine/anim/TweenManager.h"
#include "engine/core/Random.h"
#include "engine/rig/RigAnimation.h"
#include "engine/scene/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/common/AudioManager.h"
#include "game/menus/ManagerAds.h"
#include "game/minigames/MiniGameEffects.h"
#include "game/minigames/UIMiniGame.h"
#include "game/minigames/bounce/MiniGame10Go.h"
#include "game/minigames/bounce/UIMiniGame10Controller.h"
#include "game/pets/CatRig.h"

namespace catnook {

namespace {
// The paw's swat when the ball goes back: up this far and back.
constexpr float kSwatDegrees = 20;
constexpr float kSwatSeconds = 0.1f;
}  // namespace

void MiniGame10Controller::SetUpOnStart() {
    MiniGameController::SetUpOnStart();
    if (UIMiniGame::ins) UIMiniGame::ins->ChangeToPortrait();
    if (ManagerAds::Ins) ManagerAds::Ins->ShowBanner();
    winCount = 0;
    collisionCount = 0;
    ui->OnShow();
    isOnGame = false;
}

void MiniGame10Controller::PlayMusic() {
    if (!AudioManager::ins) return;
    static constexpr MusicType kMusic[] = {MusicType::BGM_World1, MusicType::BGM_World2, MusicType::BGM_World3};
    // Relies on Range leaving out its upper bound, giving 0 to 2 for the three tracks.
    AudioManager::ins->PlayMusic(kMusic[engine::Random::Instance().Range(0, 3)]);
}

void MiniGame10Controller::PreloadGame() {
    isOnGame = false;
    effects->Clear();
    // Killed before the rotation is reset, or the swat would go on turning the paw.
    swat_.Kill();
    hand->Object().SetLocalRotation(0);
    ball->Place(basePosBall);
    // After the seventh descent winCount is 7, one past the table, so the index is held at 6.
    ball->moveSpeed = hard[static_cast<size_t>(std::min(winCount, kReturns - 1))].ballMoveTime;
    model->ClearTracks();
    model->SetToSetupPose();
    model->Play(idle);
    hand->ClearTracks();
    hand->SetToSetupPose();
    hand->Play(handIdle);
    ui->OnRestartGame();
}

void MiniGame10Controller::StartGame() {
    isOnGame = true;
    MoveDown();
}

// The first call starts a descent without a heart. Calls two to seven each pay a heart for the
// return before and start the next descent; the eighth finds collisionCount at 7, pays the seventh
// heart and ends the game. Both counters rise together, so this check also keeps the index into
// hard within 0 to 6.
void MiniGame10Controller::MoveDown() {
    if (!isOnGame) return;
    if (collisionCount >= kReturns) {
        isOnGame = false;
        ball->Stop();
        ui->OnWinGame();
        return;
    }
    engine::GameObject* lane = lines[static_cast<size_t>(engine::Random::Instance().Range(0, static_cast<int>(lines.size())))];
    ball->OnMoveDown(lane->Position(), hard[static_cast<size_t>(winCount)].ballMoveTime);
    ++winCount;
    ++collisionCount;
    // A new descent means the one before came back.
    if (collisionCount > 1) ui->OnWinGame();
}

void MiniGame10Controller::OnBallReturned() {
    // A quick return may come during the last swat; two tweens must not turn the same paw.
    swat_.Kill();
    engine::TweenManager& tweens = GetWorld().Tweens();
    engine::SequenceHandle swat = tweens.NewSequence();
    swat.Append(tweens.Rotate(&hand->Object(), kSwatDegrees, kSwatSeconds))
        .Append(tweens.Rotate(&hand->Object(), 0, kSwatSeconds));
    swat.LinkTo(Object());
    swat_ = swat;
    if (AudioManager::ins) AudioManager::ins->PlayAudio(ClipType::Fly);
}

void MiniGame10Controller::OnPointerDown(const engine::PointerEvent& event) {
    if (!isOnGame || !ball->isOnClickEnter) return;
    // Any tap while the window is open shows the effect, even one that misses the ball.
    effects->Spawn(clickGo, event.world);
    for (engine::Collider* c : GetWorld().QueryPoint(event.world, 1u << layerMask))
        if (&c->Object() == &ball->Object()) ball->isClickOnBall = true;
}

void MiniGame10Controller::OnLose() {
    // Outside a running game a miss is ignored, so it cannot undo a win.
    if (!isOnGame) return;
    MiniGameController::OnLose();
    ball->Stop();
    ui->OnLoseGame();
}

void MiniGame10Controller::OnClose() {
    MiniGameController::OnClose();
    // Also ends a running grace, so that no miss is reported after closing.
    ball->Stop();
    swat_.Kill();
    // The banner came with the game and goes with it.
    if (ManagerAds::Ins) ManagerAds::Ins->HideBanner();
    ui->OnClose();
    isOnGame = false;
}

void MiniGame10Controller::ChangeCatInGame(int catIndex) {
    for (engine::RigAnimation* rig : {model, hand}) {
        rig->SetSkin(CatRig::SkinName(catIndex));
        rig->SetToSetupPose();
    }
}

UIMiniGameController* MiniGame10Controller::GetUI() { return ui; }

}  // namespace catnook
