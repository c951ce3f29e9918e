/*
 * Simulates the tipping tray. PreloadGame levels it and resets the time, the speed and the sway,
 * and StartGame lets Update run. Each frame Update turns the tray by tilt and sway, shows the lean
 * on the two bars, then checks the limits and the time. The layer is told how the attempt ended.
 */
#include "game/minigames/balance/NauAn1Controller.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/app/App.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/common/AudioManager.h"
#include "game/core/GameManager.h"
#include "game/minigames/UIMiniGame.h"
#include "game/minigames/balance/UINauAn1Controller.h"

namespace catnook {

namespace {
// The share of a lean image the balanced zone fills.
constexpr float kZoneFill = 0.16f;
}  // namespace

void NauAn1Controller::SetUpOnStart() {
    MiniGameController::SetUpOnStart();
    ui->OnShow();
    isOnGame = false;
}

void NauAn1Controller::PreloadGame() {
    curRotation = 0;
    tray->SetLocalRotation(0);
    timeOnGameCount = timeOnGame;
    sensitive = baseSensitive;
    sway.NewTurn();
    ui->OnRestartGame();
    ui->ShowTime(timeOnGameCount, timeOnGame);
}

void NauAn1Controller::OnClose() {
    MiniGameController::OnClose();
    ui->OnCloseBento();
    isOnGame = false;
}

UIMiniGameController* NauAn1Controller::GetUI() { return ui; }

void NauAn1Controller::PlayMusic() {
    if (AudioManager::ins) AudioManager::ins->PlayMusic(MusicType::main_bg);
}

// Maps a rotation to bar fills in two straight pieces that meet at 0.16, the zone's edge. With the
// default angles 5 degrees give 0.08 on the left bar, 25 give 0.16 + 0.84 * 0.5 = 0.58 and 40 give
// 1. Negative angles fill the right bar the same way.
NauAn1Controller::Lean NauAn1Controller::LeanOf(float r) const {
    if (r < 0) {
        const float v = r >= minBalanceAngle ? r * kZoneFill / minBalanceAngle
                                             : kZoneFill + (1 - kZoneFill) * (r - minBalanceAngle) / (minAngle - minBalanceAngle);
        return {0, v};
    }
    if (r > 0) {
        const float v = r <= maxBalanceAngle ? r * kZoneFill / maxBalanceAngle
                                             : kZoneFill + (1 - kZoneFill) * (r - maxBalanceAngle) / (maxAngle - maxBalanceAngle);
        return {v, 0};
    }
    return {};
}

void NauAn1Controller::Update() {
    if (!isOnGame) return;
    const float dt = GetWorld().Time().DeltaTime();
    // The device's tilt sideways (the arrow keys stand in on a desktop) and the hand's sway.
    engine::App* app = GameManager::ins ? GameManager::ins->app : nullptr;
    // The sway is read by the time elapsed in the attempt, from 0 upwards. Without an app the sway
    // acts alone.
    const float a = (app ? app->GetInput().Acceleration().x : 0.0f) + sway.At(timeOnGame - timeOnGameCount);
    const float d = a > 0 ? -1.0f : 1.0f;
    const float radians = curRotation * std::numbers::pi_v<float> / 180;
    // The tilt's sign alone picks the way; the lean only adds speed. With sensitive at 30, a tilt
    // of 0.5 and a lean of 30 degrees, the tray turns 30 * (0.5 + 0.5) = 30 degrees a second.
    curRotation += d * (sensitive * dt) * (std::abs(a) + std::abs(std::sin(radians)));
    // Growing by 5 a second from 30, it reaches the cap of 80 just as ten seconds end.
    sensitive = std::min(maxSensitive, sensitive + speedSensitive * dt);
    tray->SetLocalRotation(curRotation);
    const Lean lean = LeanOf(curRotation);
    ui->leftIm.Set(lean.left);
    ui->rightIm.Set(lean.right);

    // Checked before the time, so tipping over on the last frame still loses.
    if (curRotation < minAngle || curRotation > maxAngle) {
        isOnGame = false;
        ui->OnLoseGame();
        return;
    }
    timeOnGameCount -= dt;
    ui->ShowTime(timeOnGameCount, timeOnGame);
    if (timeOnGameCount > 0) return;
    timeOnGameCount = timeOnGame;
    isOnGame = false;
    // Ending at exactly 10 degrees either way counts as a loss.
    if (minBalanceAngle < curRotation && curRotation < maxBalanceAngle)
        ui->OnWinGame();
    else
        ui->OnLoseGame();
}

}  // namespace catnook
