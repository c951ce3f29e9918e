/*
 * Runs the tap-the-spots game around ShowPose, which shows one pose with a random set of spots and
 * resets the counts for that pose. It is reached from PreloadGame, from the timer in Update and
 * from the end of a pose's last shake. Check sorts a tap into nothing, miss or hit and tells the
 * ui, whose marks decide the end. isOnGame gates both taps and timer, and tween_ holds the one
 * shake under way.
 */
#include "game/minigames/spots/MiniGame3Controller.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/rig/RigAnimation.h"
#include "engine/scene/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/common/AudioManager.h"
#include "game/menus/ManagerAds.h"
#include "game/minigames/MiniGameData.h"
#include "game/minigames/MiniGameEffects.h"
#include "game/minigames/spots/UIMiniGame3Controller.h"
#include "game/pets/CatRig.h"

namespace catnook {

void MiniGame3Controller::SetUpOnStart() {
    MiniGameController::SetUpOnStart();
    if (ManagerAds::Ins) ManagerAds::Ins->ShowBanner();
    winCount = winInState = countInState = 0;
    ui->OnShow();
    isOnGame = false;
}

void MiniGame3Controller::PreloadGame() {
    isOnGame = false;
    effects->Clear();
    timeShowCount = timeShow;
    curIndex = 0;
    // The first pose already shows before the start, but its time runs only once StartGame sets
    // isOnGame.
    ShowPose(curIndex);
    ui->OnRestartGame();
}

void MiniGame3Controller::OnClose() {
    MiniGameController::OnClose();
    // A shake still pending could otherwise switch isOnGame back on and show a new pose after the
    // close.
    tween_.Kill();
    // The banner came with the game and goes with it.
    if (ManagerAds::Ins) ManagerAds::Ins->HideBanner();
    ui->OnClose();
    isOnGame = false;
}

void MiniGame3Controller::ChangeCatInGame(int catIndex) {
    // The hidden poses change too, or the cat would switch coats with the next pose.
    for (engine::RigAnimation* pose : anims) {
        pose->SetSkin(CatRig::SkinName(catIndex));
        pose->SetToSetupPose();
    }
}

UIMiniGameController* MiniGame3Controller::GetUI() { return ui; }

void MiniGame3Controller::PlayMusic() {
    if (!AudioManager::ins) return;
    AudioManager::ins->PlayMusic(engine::Random::Instance().Value() < 0.5f ? info->music : MusicType::bgMusic);
}

void MiniGame3Controller::Update() {
    if (!isOnGame) return;
    timeShowCount -= GetWorld().Time().DeltaTime();
    if (timeShowCount > 0) return;
    timeShowCount = timeShow;
    // After pose 3 comes pose 0 again: (3 + 1) % 4 is 0.
    curIndex = (curIndex + 1) % kPoseCount;
    ShowPose(curIndex);
}

void MiniGame3Controller::ShowPose(int index) {
    tween_.Kill();
    for (int k = 0; k < kPoseCount; ++k) anims[static_cast<size_t>(k)]->Object().SetActive(k == index);
    engine::RigAnimation* pose = anims[static_cast<size_t>(index)];
    // The timer can cut off a shake and leave its overlay on the old pose. Clearing the tracks
    // when a pose shows again removes such leftovers.
    pose->ClearTracks();
    pose->SetToSetupPose();
    pose->Play(idle[static_cast<size_t>(index)]);
    const int set = engine::Random::Instance().Range(0, 2);
    engine::Log::Info(std::to_string(set));
    // A draw of 1 shows state2, any other state1.
    const StatePosition& shown = set == 1 ? state2[static_cast<size_t>(index)] : state1[static_cast<size_t>(index)];
    const StatePosition& hidden = set == 1 ? state1[static_cast<size_t>(index)] : state2[static_cast<size_t>(index)];
    for (engine::GameObject* spot : hidden.cols) spot->SetActive(false);
    // Spots found the last time this set was shown are switched off, so all are switched on again.
    for (engine::GameObject* spot : shown.cols) spot->SetActive(true);
    // Points into state1 or state2, and ShownSet needs it, so a pose must have been shown before
    // that is called.
    shown_ = &shown;
    winInState = 0;
    countInState = static_cast<int>(shown.cols.size());
}

void MiniGame3Controller::OnPointerDown(const engine::PointerEvent& event) {
    if (isOnGame) Check(event.world);
}

void MiniGame3Controller::Check(engine::Vec2 point) {
    engine::Collider* cat = nullptr;
    engine::Collider* spot = nullptr;
    // The cat and its spots share a layer, so one query can return both, in any order. A hit needs
    // a spot and the cat under it.
    for (engine::Collider* c : GetWorld().QueryPoint(point, 1u << targetLayer)) {
        if (!cat && c->Tag() == kCatTag) cat = c;
        if (!spot && c->Tag() == kSpotTag) spot = c;
    }
    // Beside the cat nothing happens, on it off the spots is a miss.
    if (!cat) return;
    if (!spot) {
        effects->Spawn(missFx, point);
        ui->OnLoseGame();
        return;
    }
    ++winInState;
    ++winCount;
    effects->Spawn(fx, point);
    // With three spots, the first two taps on a pose come here and the third goes to the other
    // branch.
    if (winInState < countInState) {
        Shake({});
        ui->OnWinGame();
    } else {
        // The pose's last spot: the next pose comes after the shake, not the timer.
        isOnGame = false;
        ui->OnWinGame();
        timeShowCount = timeShow;
        // While isOnGame is off no tap can start another shake, which would kill this one and with
        // it the step to the next pose.
        Shake([this] {
            curIndex = (curIndex + 1) % kPoseCount;
            if (winCount < UIMiniGame3Controller::kWinCount) isOnGame = true;
            ShowPose(curIndex);
        });
    }
    // The collider sits on a child of the drawn spot; hiding the parent removes both, so a spot
    // cannot be found twice.
    spot->Object().Parent()->SetActive(false);
}

void MiniGame3Controller::Shake(std::function<void()> then) {
    engine::RigAnimation* pose = anims[static_cast<size_t>(curIndex)];
    // Without this, a tap 0.2 seconds into a shake would have its own shake ended after 0.1 by the
    // first one's clean-up.
    tween_.Kill();
    pose->ClearTrack(engine::RigAnimation::kOverlayTrack);
    pose->PlayOnTrack(engine::RigAnimation::kOverlayTrack, rug);
    // The pose is captured now, so the clean-up reaches the cat that shook. It runs before then,
    // which may already show another pose.
    tween_ = GetWorld()
                 .Tweens()
                 .DelayedCall(timeRug,
                              [pose, then = std::move(then)] {
                                  pose->ClearTrack(engine::RigAnimation::kOverlayTrack);
                                  pose->SetToSetupPose();
                                  if (then) then();
                              })
                 .LinkTo(Object());
}

}  // namespace catnook
