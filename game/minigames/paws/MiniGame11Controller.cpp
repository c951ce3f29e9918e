/*
 * Runs a timed tapping game in which the cat passes through calm, warning and hiss in a loop.
 * Update drives the game clock and the first two phases, and StartUOa begins the hiss, which a
 * delayed call ends. OnPointerDown reads isOnUOa to tell a paying tap from a losing one. Both
 * endings clear isOnGame and go through OnEndGame. StartGame only sets the flag, so PreloadGame
 * must have reset the counters and the pose first.
 */
#include "game/minigames/paws/MiniGame11Controller.h"

#include <string>

#include "engine/anim/TweenManager.h"
#include "engine/core/Random.h"
#include "engine/rig/RigAnimation.h"
#include "engine/rig/RigData.h"
#include "engine/scene/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "game/common/AudioManager.h"
#include "game/minigames/MiniGameEffects.h"
#include "game/minigames/paws/UIMinigame11Controller.h"
#include "game/pets/CatRig.h"

namespace catnook {

void MiniGame11Controller::SetUpOnStart() {
    MiniGameController::SetUpOnStart();
    ui->OnShow();
    isOnGame = false;
}

void MiniGame11Controller::PlayMusic() {
    if (!AudioManager::ins) return;
    AudioManager::ins->PlayMusic(engine::Random::Instance().Value() < 0.5f ? MusicType::BGM_island_1
                                                                           : MusicType::bgMusic);
}

void MiniGame11Controller::PreloadGame() {
    isOnGame = false;
    // A hiss still pending from an earlier run would otherwise reset the pose and isOnUOa in the
    // middle of this one.
    tween.Kill();
    effects->Clear();
    notiObj->SetActive(false);
    PlayIdle();
    isOnWaitUOa = isOnUOa = false;
    timeOnGameCount = timeOnGame;
    timeWaitUOaCount = timeWaitUOa;
    timeCountUOa = engine::Random::Instance().Range(minT, maxT);
    ui->UpdateTimeLine(timeOnGameCount, timeOnGame);
    ui->OnRestartGame();
}

void MiniGame11Controller::PlayIdle() {
    // The hiss puts its shake on the overlay track, which playing the idle on the main track would
    // not remove.
    model->ClearTracks();
    model->SetToSetupPose();
    model->Play(idle);
    for (engine::GameObject* paw : paws) paw->SetLocalScale(1);
}

void MiniGame11Controller::OnPointerDown(const engine::PointerEvent& event) {
    if (!isOnGame) return;
    bool onPaw = false;
    // The query also finds the background's collider, so the tag decides. A tap pays once however
    // many colliders lie under it.
    for (engine::Collider* c : GetWorld().QueryPoint(event.world)) onPaw = onPaw || c->Tag() == kPawTag;
    if (!onPaw) return;
    effects->Spawn(clickGo, event.world);
    if (!isOnUOa) {
        effects->Spawn(heartFx, event.world + engine::Vec2{0, kHeartFxRise});
        ui->UpdateLove(kHeartsPerTap);
        return;
    }
    // Cleared first, so that another tap or the clock cannot end the game a second time. Killing
    // the delayed call keeps it from putting the cat back to idle.
    isOnGame = false;
    tween.Kill();
    OnEndGame();
}

void MiniGame11Controller::Update() {
    if (!isOnGame) return;
    const float dt = GetWorld().Time().DeltaTime();
    if (timeOnGameCount > 0) {
        timeOnGameCount -= dt;
        ui->UpdateTimeLine(timeOnGameCount, timeOnGame);
        if (timeOnGameCount <= 0) {
            isOnGame = false;
            timeOnGameCount = timeOnGame;
            OnEndGame();
            return;
        }
    }
    if (isOnUOa) return;
    if (!isOnWaitUOa) {
        timeCountUOa -= dt;
        if (timeCountUOa > 0) return;
        notiObj->SetActive(true);
        isOnWaitUOa = true;
        // The next calm is drawn already now, but it does not count down until the sign and the
        // hiss are over.
        timeCountUOa = engine::Random::Instance().Range(minT, maxT);
        return;
    }
    timeWaitUOaCount -= dt;
    if (timeWaitUOaCount > 0) return;
    isOnWaitUOa = false;
    timeWaitUOaCount = timeWaitUOa;
    notiObj->SetActive(false);
    StartUOa();
}

void MiniGame11Controller::StartUOa() {
    isOnUOa = true;
    model->Play(uoa);
    model->PlayOnTrack(engine::RigAnimation::kOverlayTrack, uoaShake);
    for (engine::GameObject* paw : paws) paw->SetLocalScale(kPullBack);
    if (AudioManager::ins) AudioManager::ins->PlayAudio(ClipType::Meow);
    tween.Kill();
    tween = GetWorld()
                .Tweens()
                .DelayedCall(timeUOa,
                             [this] {
                                 PlayIdle();
                                 isOnUOa = false;
                             })
                .LinkTo(Object());
}

void MiniGame11Controller::OnEndGame() {
    OnWin();
    ui->OnWin();
}

void MiniGame11Controller::OnClose() {
    MiniGameController::OnClose();
    // Without this the delayed call could still touch the cat and the paws after closing.
    tween.Kill();
    ui->OnClose();
    isOnGame = false;
}

void MiniGame11Controller::ChangeCatInGame(int catIndex) {
    model->SetSkin(CatRig::SkinName(catIndex));
    model->SetToSetupPose();
    // A cat without a skin in the paw rig, or with an empty one, keeps the pads shown before,
    // though the model has already changed.
    const int skin = pawRig->FindSkin(CatRig::SkinName(catIndex));
    if (skin < 0 || pawRig->skins[static_cast<size_t>(skin)].sprites.empty()) return;
    // The pads are drawn beside the paw's top in the cat's folder.
    const std::string& top = pawRig->skins[static_cast<size_t>(skin)].sprites.front();
    // Keeps the folder with its slash and swaps the file name: "minigames/skins/mochi/" gives
    // "minigames/skins/mochi/paw_beans". Without a slash, rfind + 1 wraps to 0 and the bare
    // picture name is looked up.
    const engine::SpriteId pads = GetWorld().Sprites().Find(top.substr(0, top.rfind('/') + 1) + kPadsPicture);
    for (engine::GameObject* paw : paws) paw->GetComponentInChildren<engine::SpriteRenderer>()->SetSprite(pads);
}

UIMiniGameController* MiniGame11Controller::GetUI() { return ui; }

}  // namespace catnook
