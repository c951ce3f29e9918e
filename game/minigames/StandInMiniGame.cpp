/*
 * Runs a placeholder round around a seated cat and a card. Setting up turns the screen if the card
 * asks for it and shows the layer, preloading resets the pose and the layer, and StartGame alone
 * raises isOnGame. Closing lowers it again.
 */
#include "game/minigames/StandInMiniGame.h"

#include "engine/rig/RigAnimation.h"
#include "engine/scene/GameObject.h"
#include "game/common/AudioManager.h"
#include "game/minigames/MiniGameData.h"
#include "game/minigames/UIMiniGame.h"
#include "game/minigames/UIStandInMiniGame.h"
#include "game/pets/CatRig.h"

namespace catnook {

namespace {
// Where the cat sits: on the background's floor line, beside the card.
constexpr engine::Vec2 kLandscapeSeat{-4.6f, -2.1f};
constexpr engine::Vec2 kUprightSeat{-2.3f, -4.4f};
}  // namespace

void StandInMiniGame::OnClose() {
    MiniGameController::OnClose();
    ui->OnClose();
    isOnGame = false;
}

void StandInMiniGame::PreloadGame() {
    isOnGame = false;
    model->Play(kIdlePose);
    ui->OnRestartGame();
}

void StandInMiniGame::ChangeCatInGame(int catIndex) {
    // The skin goes on first, then the setup pose, and the idle pose starts last, so that the cat
    // ends up sitting whatever it was doing before.
    model->SetSkin(CatRig::SkinName(catIndex));
    model->SetToSetupPose();
    model->Play(kIdlePose);
}

UIMiniGameController* StandInMiniGame::GetUI() { return ui; }

void StandInMiniGame::SetUpOnStart() {
    MiniGameController::SetUpOnStart();
    // Only upright cards turn the screen; the seat below is picked by the same flag, so the two
    // must stay in step.
    if (info->upright) UIMiniGame::ins->ChangeToPortrait();
    model->Object().SetLocalPosition(info->upright ? kUprightSeat : kLandscapeSeat);
    ui->OnShow();
    isOnGame = false;
}

void StandInMiniGame::PlayMusic() {
    if (AudioManager::ins) AudioManager::ins->PlayMusic(info->music);
}

void StandInMiniGame::ScaleBg() {
    if (!info->upright) {
        MiniGameController::ScaleBg();
        return;
    }
    // Scale 1 replaces the base class's scaling for upright games; a scene without a background is
    // accepted.
    if (bg) bg->SetLocalScale(engine::Vec2{1.0f, 1.0f});
}

}  // namespace catnook
