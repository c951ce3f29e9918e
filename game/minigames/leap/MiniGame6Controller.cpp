/*
 * Runs the leap game as a cycle of timed waits: a random pause, a warning of fixed length, then
 * the leap, whose end starts the next pause. Taps run beside this cycle and move the perch through
 * tween_. The two meet in OnLeapEvent, where isOnLineDown decides whether the leap was well timed.
 * Hearts and the win are counted by the ui, lives and the loss here.
 */
#include "game/minigames/leap/MiniGame6Controller.h"

#include "engine/core/Random.h"
#include "engine/rig/RigAnimation.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/common/AudioManager.h"
#include "game/menus/ManagerAds.h"
#include "game/minigames/MiniGameEffects.h"
#include "game/minigames/MiniGameRigs.h"
#include "game/minigames/leap/UIMiniGame6Controller.h"
#include "game/pets/CatRig.h"

namespace catnook {

// The rig drives the rest of the leap: its event judges the timing, its completion returns the cat
// to idle.
void MiniGame6Controller::Awake() {
    MiniGameController::Awake();
    model->SetOnEvent([this](std::string_view name) { OnLeapEvent(name); });
    model->SetOnComplete([this] { OnLeapEnded(); });
}

void MiniGame6Controller::SetUpOnStart() {
    MiniGameController::SetUpOnStart();
    if (ManagerAds::Ins) ManagerAds::Ins->ShowBanner();
    ui->OnShow();
    loseCount = 0;
    // A perch still moving from an earlier run would overwrite the resting position set below.
    tween_.Kill();
    isOnLineDown = true;
    for (engine::GameObject* life : l) life->SetActive(true);
    line->SetLocalPosition({line->LocalPosition().x, kLineDownY});
    isCanMove = true;
    isOnGame = false;
}

void MiniGame6Controller::PreloadGame() {
    notiObj->SetActive(false);
    effects->Clear();
    PlayIdle();
    isOnWaitUOa = false;
    // PlayIdle cuts off a leap in progress, so its completion cannot be relied on to clear this.
    // Left set, it would make UpdateTimeCount return at once and no further leap would come.
    isOnJumping = false;
    timeWaitUOaCount = timeWaitUOa;
    timeCountUOa = engine::Random::Instance().Range(minT, maxT);
    ui->OnRestartGame();
}

void MiniGame6Controller::OnClose() {
    MiniGameController::OnClose();
    tween_.Kill();
    // The banner came with the game and goes with it.
    if (ManagerAds::Ins) ManagerAds::Ins->HideBanner();
    ui->OnClose();
    isOnGame = false;
}

void MiniGame6Controller::ChangeCatInGame(int catIndex) {
    model->SetSkin(CatRig::SkinName(catIndex));
    model->SetToSetupPose();
}

UIMiniGameController* MiniGame6Controller::GetUI() { return ui; }

void MiniGame6Controller::PlayMusic() {
    if (!AudioManager::ins) return;
    AudioManager::ins->PlayMusic(engine::Random::Instance().Value() < 0.5f ? MusicType::BGM_island_1 : MusicType::bgMusic);
}

void MiniGame6Controller::OnPointerDown(const engine::PointerEvent& event) {
    if (!isOnGame || !isCanMove) return;
    effects->Spawn(clickGo, event.world);
    MoveLine();
}

void MiniGame6Controller::Update() {
    if (isOnGame) UpdateTimeCount(GetWorld().Time().DeltaTime());
}

// Only one of the two counts runs at a time, and neither runs during a leap. With the default
// values a pause of 1.5 to 3.5 seconds is followed by one second of warning.
void MiniGame6Controller::UpdateTimeCount(float dt) {
    if (isOnJumping) return;
    if (!isOnWaitUOa) {
        timeCountUOa -= dt;
        if (timeCountUOa > 0) return;
        isOnWaitUOa = true;
        notiObj->SetActive(true);
        // Drawn now for the pause after the coming leap; it stays untouched until the warning and
        // the leap are over.
        timeCountUOa = engine::Random::Instance().Range(minT, maxT);
        return;
    }
    timeWaitUOaCount -= dt;
    if (timeWaitUOaCount > 0) return;
    isOnWaitUOa = false;
    notiObj->SetActive(false);
    timeWaitUOaCount = timeWaitUOa;
    PlayUOa();
}

void MiniGame6Controller::MoveLine() {
    isOnLineDown = false;
    isCanMove = false;
    const float x = line->LocalPosition().x;
    engine::TweenManager& tweens = GetWorld().Tweens();
    tween_.Kill();
    tween_ = tweens.NewSequence();
    tween_.Append(tweens.LocalMove(line, {x, kLineUpY}, timeMoveLine))
        .AppendInterval(timeMoveLine)
        .AppendCallback([this] { isOnLineDown = true; })
        .Append(tweens.LocalMove(line, {x, kLineDownY}, timeMoveLine))
        .AppendCallback([this] { isCanMove = true; });
    tween_.LinkTo(Object());
}

void MiniGame6Controller::PlayIdle() {
    model->ClearTracks();
    model->SetToSetupPose();
    model->Play(idle);
}

void MiniGame6Controller::PlayUOa() {
    model->ClearTracks();
    isOnJumping = true;
    model->Play(jump);
}

// Also called when poses other than the leap complete, so the name is checked before the cat is
// sent back to idle.
void MiniGame6Controller::OnLeapEnded() {
    const engine::RigPose* pose = model->CurrentPose();
    if (!pose || pose->name != jump) return;
    PlayIdle();
    isOnJumping = false;
}

// Events are ignored once the round is over, which also keeps loseCount a valid index into the
// lives.
void MiniGame6Controller::OnLeapEvent(std::string_view name) {
    if (name != MiniGameRigs::kLeapEvent || !isOnGame || loseCount >= kLives) return;
    if (!isOnLineDown) {
        ui->OnWinGame();
        return;
    }
    effects->Spawn(missFx, line->Position());
    // loseCount is both the tally and the index of the next life to go: the third miss hides l[2],
    // raises the count to 3 and loses the game.
    l[static_cast<size_t>(loseCount)]->SetActive(false);
    ++loseCount;
    if (loseCount < kLives) return;
    isOnGame = false;
    ui->OnLoseGame();
}

}  // namespace catnook
