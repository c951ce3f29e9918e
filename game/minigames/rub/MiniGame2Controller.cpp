/*
 * Runs a round of rubbing. PreloadGame restores the pictures and sums their pixels, and must come
 * before StartGame, which lets rubs and the clock count. Pointer events move the sponge and pass
 * points of the stroke to RubAt, which adds the pixels cleared to curPoint. Update counts the time
 * down, and at its end CheckResult hands the outcome to the ui.
 */
#include "game/minigames/rub/MiniGame2Controller.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/scene/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/common/AudioManager.h"
#include "game/minigames/MiniGameData.h"
#include "game/minigames/rub/EraseSprite.h"
#include "game/minigames/rub/UIMiniGame2Controller.h"

namespace catnook {

std::string MiniGame2Controller::ResultLine(bool won, int cleared, int total) {
    return std::string(won ? "win  " : "Lose  ") + std::to_string(cleared) + "   " + std::to_string(total);
}

void MiniGame2Controller::SetUpOnStart() {
    MiniGameController::SetUpOnStart();
    ui->OnShow();
}

void MiniGame2Controller::PreloadGame() {
    isOnGame = false;
    totalPoint = 0;
    for (EraseSprite* picture : sprites) totalPoint += picture->Restart();
    timeOnGameCount = timeOnGame;
    curPoint = 0;
    ui->UpdateTimeLine(timeOnGameCount, timeOnGame);
    sponge->SetPosition(spongeRest);
    ui->OnRestartGame();
}

void MiniGame2Controller::OnClose() {
    MiniGameController::OnClose();
    ui->OnClose();
    isOnGame = false;
    // A drag still going on when the game closes must not rub in the next round without a new
    // press.
    held_ = false;
}

UIMiniGameController* MiniGame2Controller::GetUI() { return ui; }

void MiniGame2Controller::PlayMusic() {
    if (!AudioManager::ins) return;
    AudioManager::ins->PlayMusic(engine::Random::Instance().Value() < 0.5f ? info->music : MusicType::bgMusic);
}

void MiniGame2Controller::OnPointerDown(const engine::PointerEvent& event) {
    held_ = true;
    last_ = event.world;
    sponge->SetPosition(event.world);
    if (isOnGame) RubAt(event.world);
}

void MiniGame2Controller::OnDrag(const engine::PointerEvent& event) {
    sponge->SetPosition(event.world);
    // The old point is read before last_ moves on. last_ follows the finger even before the start,
    // so the first rub of a held stroke does not jump in from a stale point.
    const engine::Vec2 from = last_, way = event.world - last_;
    last_ = event.world;
    if (!held_ || !isOnGame) return;
    // A way of 0.12 gives 2.4, rounded up to 3 rubs 0.04 apart. At least one step keeps the
    // division below valid when the finger has not moved.
    const int steps = std::max(1, static_cast<int>(std::ceil(way.Length() / kStrokeStep)));
    for (int i = 1; i <= steps; ++i) RubAt(from + way * (static_cast<float>(i) / steps));
}

void MiniGame2Controller::OnPointerUp(const engine::PointerEvent& /*event*/) { held_ = false; }

void MiniGame2Controller::RubAt(engine::Vec2 point) {
    // The mask leaves out the background's collider. If several covers lie under the point, only
    // the first hit is rubbed.
    const auto hits = GetWorld().QueryPoint(point, eraseMask);
    if (hits.empty()) return;
    if (auto* picture = hits.front()->Object().GetComponent<EraseSprite>()) curPoint += picture->Erase(point, size);
}

void MiniGame2Controller::Update() {
    if (!isOnGame) return;
    // The frame that takes the clock to zero or below still returns here; the next one ends the
    // round. isOnGame goes off before the check, so the result comes once.
    if (timeOnGameCount > 0) {
        timeOnGameCount -= GetWorld().Time().DeltaTime();
        ui->UpdateTimeLine(timeOnGameCount, timeOnGame);
        return;
    }
    isOnGame = false;
    timeOnGameCount = timeOnGame;
    CheckResult();
}

void MiniGame2Controller::CheckResult() {
    // The share in the target's own precision: exactly 98 % reaches 0.98.
    const bool won = totalPoint > 0 && static_cast<float>(curPoint) / static_cast<float>(totalPoint) >= targetPoint;
    engine::Log::Info(ResultLine(won, curPoint, totalPoint));
    if (won) ui->OnWinGame();
    else ui->OnLoseGame();
}

}  // namespace catnook
