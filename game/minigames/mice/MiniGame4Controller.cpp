/*
 * Runs a game of falling mice that speeds up as the player catches them. Update counts down to the
 * next mouse, and SpawnMouse takes one from the pool and gives it a sprite and a speed. The mouse
 * then moves itself and reports back through OnMouseClick or OnMouseOverEnd. Both pass the news to
 * the UI, which keeps the score and the escapes and calls OnLose at the limit. PreloadGame clears
 * the field, and Update releases nothing until StartGame sets isCanSpawn.
 */
#include "game/minigames/mice/MiniGame4Controller.h"


#include "engine/core/Random.h"
#include "engine/rig/RigAnimation.h"
#include "engine/scene/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "game/common/AudioManager.h"
#include "game/common/Poolers.h"
#include "game/menus/ManagerAds.h"
#include "game/minigames/MiniGameEffects.h"
#include "game/minigames/UIMiniGame.h"
#include "game/minigames/mice/UIMiniGame4Controller.h"
#include "game/pets/CatRig.h"

namespace catnook {

// The builder captures this and reads mouseSortingOrder and mouseHitSize when it runs, so the
// scene must have set both before the first mouse is built.
MiniGame4Controller::MiniGame4Controller()
    : mouseGo(Prefab::Of<MouseGo>("mouseGo", [this](engine::GameObject& o, MouseGo& mouse) {
          o.SetSortingOrder(mouseSortingOrder);
          mouse.render = o.AddComponent<engine::SpriteRenderer>();
          o.AddComponent<engine::BoxCollider>(mouseHitSize);
          mouse.game = this;
      })) {}

void MiniGame4Controller::SetUpOnStart() {
    MiniGameController::SetUpOnStart();
    if (UIMiniGame::ins) UIMiniGame::ins->ChangeToPortrait();
    mouseClickCount = 0;
    speedUps = 0;
    curSpeed = baseSpeed;
    curSpawnSpeed = baseSpawnSpeed;
    ui->OnShow();
    isOnGame = false;
}

void MiniGame4Controller::PreloadGame() {
    // Mice of an earlier run would fall on into this one.
    if (Poolers::ins)
        for (PoolItem* item : Poolers::ins->GetList(mouseGo)) static_cast<MouseGo*>(item)->Remove();
    effects->Clear();
    isCanSpawn = false;
    PlayIdle();
    ui->OnRestartGame();
}

void MiniGame4Controller::StartGame() {
    isOnGame = true;
    if (ManagerAds::Ins) ManagerAds::Ins->ShowBanner();
    isCanSpawn = true;
    // Zero makes the next Update release a mouse at once instead of after a full wait.
    spawnTimeCount_ = 0;
}

// Stops new mice only. Those in the air fall on, but the UI no longer counts their escapes or adds
// hearts for catching them.
void MiniGame4Controller::OnLose() {
    isOnGame = false;
    isCanSpawn = false;
}

void MiniGame4Controller::OnClose() {
    MiniGameController::OnClose();
    isCanSpawn = false;
    // The banner came with the game and goes with it.
    if (ManagerAds::Ins) ManagerAds::Ins->HideBanner();
    ui->OnClose();
    isOnGame = false;
}

void MiniGame4Controller::ChangeCatInGame(int catIndex) {
    for (engine::RigAnimation* skeleton : {model, hand}) {
        skeleton->SetSkin(CatRig::SkinName(catIndex));
        skeleton->SetToSetupPose();
    }
    PlayIdle();
}

UIMiniGameController* MiniGame4Controller::GetUI() { return ui; }

void MiniGame4Controller::PlayMusic() {
    if (!AudioManager::ins) return;
    constexpr MusicType kTunes[] = {MusicType::BGM_World1, MusicType::BGM_World2, MusicType::BGM_World3};
    // Range has to leave out its upper bound here: index 3 would lie past the three tunes.
    AudioManager::ins->PlayMusic(kTunes[engine::Random::Instance().Range(0, 3)]);
}

void MiniGame4Controller::ScaleBg() {
    if (bg) bg->SetLocalScale(engine::Vec2{1.0f, 1.0f});
}

void MiniGame4Controller::PlayIdle() {
    model->Play(idle);
    hand->Play(handIdle);
}

void MiniGame4Controller::Update() {
    if (!isCanSpawn) return;
    spawnTimeCount_ -= GetWorld().Time().DeltaTime();
    if (spawnTimeCount_ > 0) return;
    // The wait restarts before the spawn is tried, so a turn skipped by SpawnMouse costs a whole
    // wait rather than a retry each frame.
    spawnTimeCount_ = curSpawnSpeed;
    SpawnMouse();
}

void MiniGame4Controller::SpawnMouse() {
    if (!Poolers::ins || spawnPos.empty()) return;
    // Full: this turn passes without a mouse.
    if (static_cast<int>(FallingMice().size()) >= kMaxMice) return;
    engine::Random& random = engine::Random::Instance();
    const engine::Vec2 start = spawnPos[static_cast<size_t>(random.Range(0, static_cast<int>(spawnPos.size())))];
    auto* mouse = static_cast<MouseGo*>(Poolers::ins->GetObject(mouseGo, &Object()));
    mouse->Object().SetLocalPosition(start);
    // The speed is fixed at release, so a later speed-up leaves falling mice alone. At the base
    // speed a special mouse falls at 2.3 * 1.4 = 3.22 units a second.
    if (random.Value() < kNormalChance) mouse->OnSpawn(MouseType::Normal, mouses[0], curSpeed);
    else mouse->OnSpawn(MouseType::Special, mouses[1], curSpeed * speedSpecial);
}

std::vector<MouseGo*> MiniGame4Controller::FallingMice() const {
    std::vector<MouseGo*> falling;
    if (!Poolers::ins) return falling;
    for (PoolItem* item : Poolers::ins->GetList(mouseGo)) {
        auto* mouse = static_cast<MouseGo*>(item);
        // A caught mouse stays active while it shrinks, so the flag is needed as well to keep it
        // out of the kMaxMice limit.
        if (mouse->Object().ActiveSelf() && mouse->IsFalling()) falling.push_back(mouse);
    }
    return falling;
}

void MiniGame4Controller::OnMouseOverEnd() { ui->OnLoseGame(); }

void MiniGame4Controller::OnMouseClick(MouseType type) {
    if (AudioManager::ins) AudioManager::ins->PlayAudio(ClipType::Star_Get);
    ++mouseClickCount;
    ui->UpdateRewardLove(type == MouseType::Special ? specialReward : normalReward);
    // The fifteenth catch pays its own reward first and then the bonus: 1 + 5 hearts for a normal
    // mouse, 3 + 5 for a special one.
    if (mouseClickCount < kCatchesPerSpeedUp) return;
    curSpeed += kSpeedStep * baseSpeed;
    // Steps are taken from the base values, so they add up evenly: the wait goes 1.0, 0.8, 0.6,
    // 0.4, 0.2 seconds and stays there, while the speed keeps growing by 0.345.
    if (speedUps < kShorterWaits) curSpawnSpeed -= kSpawnStep * baseSpawnSpeed;
    ++speedUps;
    mouseClickCount = 0;
    ui->UpdateRewardLove(kSpeedUpBonus);
}

}  // namespace catnook
