/*
 * Moves a bar back and forth between 0 and 1 and judges one tap against a target point.
 * PreloadGame picks the target and speed and rewinds the bar, StartGame lets it run, Update moves
 * it, and OnTap freezes it and reports the result. Both isOnGame and isOnMove must be set for the
 * bar to move or a tap to count.
 */
#include "game/minigames/timing/NauAn2Controller.h"

#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "game/common/AudioManager.h"
#include "game/minigames/MiniGameEffects.h"
#include "game/minigames/timing/UINauAn2Controller.h"

namespace catnook {

void NauAn2Controller::SetUpOnStart() {
    MiniGameController::SetUpOnStart();
    targetPoint = static_cast<float>(engine::Random::Instance().Range(30, 70)) / 100;
    speed = baseSpeed;
    curPoint = 0;
    fill.Set(0);
    SetUpPoint(targetPoint);
    ui->OnShow();
}

void NauAn2Controller::PreloadGame() {
    engine::Random& random = engine::Random::Instance();
    // Replaces the target and speed set by SetUpOnStart, so each attempt differs.
    targetPoint = static_cast<float>(random.Range(0, 100)) / 100;
    SetUpPoint(targetPoint);
    isOnMove = false;
    isOnGame = false;
    curPoint = 0;
    isInscrease = true;
    // With the default baseSpeed of 0.9 this gives 0.5 to 1.1 bar lengths a second, so one pass
    // takes between about 2 and 0.9 seconds.
    speed = random.Range(baseSpeed - 0.4f, baseSpeed + 0.2f);
    fill.Set(0);
    clickGo->Clear();
}

void NauAn2Controller::StartGame() {
    isOnMove = true;
    isOnGame = true;
}

void NauAn2Controller::OnClose() {
    MiniGameController::OnClose();
    ui->OnCloseBento();
    isOnGame = false;
}

UIMiniGameController* NauAn2Controller::GetUI() { return ui; }

void NauAn2Controller::PlayMusic() {
    if (AudioManager::ins) AudioManager::ins->PlayMusic(MusicType::BGM_island_8);
}

void NauAn2Controller::SetUpPoint(float p) {
    engine::ui::RectTransform* rect = target->Rect();
    // The marker spans delta on both sides of the point: 900 * 0.015 * 2 = 27 wide. Its place runs
    // between the bar's ends, so p = 0.25 gives -448 + 896 * 0.25 = -224.
    rect->SetSize({baseWidthBar * delta * 2, rect->Size().y});
    target->SetLocalPosition({pos0 + (pos1 - pos0) * p, target->LocalPosition().y});
}

void NauAn2Controller::Update() {
    if (!isOnGame || !isOnMove) return;
    const float step = speed * GetWorld().Time().DeltaTime();
    if (isInscrease) {
        curPoint += step;
        if (curPoint >= 1) {
            // Overshoot is cut off rather than reflected, so a long frame cannot push the bar past
            // its end.
            curPoint = 1;
            isInscrease = false;
        }
    } else {
        curPoint -= step;
        if (curPoint <= 0) {
            curPoint = 0;
            isInscrease = true;
        }
    }
    fill.Set(curPoint);
}

void NauAn2Controller::OnTap(engine::Vec2 world) {
    if (!isOnGame || !isOnMove) return;
    clickGo->Spawn(clickFx, world);
    // Cleared before the result is reported, so a second tap is ignored until StartGame runs
    // again.
    isOnMove = false;
    isOnGame = false;
    // Both edges count as hits: a target of 0.5 accepts stops from 0.485 to 0.515, the same span
    // that the marker shows.
    if (targetPoint - delta <= curPoint && curPoint <= targetPoint + delta)
        ui->OnWinGame();
    else
        ui->OnLoseGame();
}

}  // namespace catnook
