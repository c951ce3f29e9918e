/*
 * Runs a round of the holes game. Update counts the time down and, at intervals that shorten, has
 * Spawn put a pooled item into a random free hole. Occupancy is kept in states: Spawn marks the
 * hole, and the item frees it through OnChangeStates when it sinks back, or through OnClickItem
 * once its tap animation has ended. SetUpOnStart leaves the round prepared but halted until
 * StartGame sets isOnGame; the time and the hearts are passed on to ui for display.
 */
#include "game/minigames/holes/MiniGame5Controller.h"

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
#include "game/minigames/holes/UIMiniGame5Controller.h"
#include "game/pets/CatRig.h"

namespace catnook {

// The lambda reads the sorting order and the hit box through this when it runs, so items made
// after the scene has filled those fields get the scene's values. Each item also keeps a pointer
// back to this controller for its callbacks.
MiniGame5Controller::MiniGame5Controller()
    : itemGo(Prefab::Of<MiniGame5Go>("itemGo", [this](engine::GameObject& o, MiniGame5Go& item) {
          o.SetSortingOrder(itemSortingOrder);
          item.render = o.AddComponent<engine::SpriteRenderer>();
          o.AddComponent<engine::BoxCollider>(itemHitSize)->SetOffset(itemHitCentre);
          item.game = this;
      })) {}

void MiniGame5Controller::SetUpOnStart() {
    MiniGameController::SetUpOnStart();
    if (ManagerAds::Ins) ManagerAds::Ins->ShowBanner();
    if (UIMiniGame::ins) UIMiniGame::ins->ChangeToPortrait();
    // Items of an earlier run would free holes of this one.
    if (Poolers::ins)
        for (PoolItem* item : Poolers::ins->GetList(itemGo)) static_cast<MiniGame5Go*>(item)->Remove();
    effects->Clear();
    // One entry per hole, with every hole free. Remove leaves states alone, so this line is what
    // releases the holes that items of an earlier run still held.
    states.assign(spawnPos.size(), false);
    curTime = totalTime;
    curSpawnTime = baseSpawnSpeed;
    // Zero makes the first Update after StartGame spawn at once instead of waiting for an
    // interval.
    curSpawnTimeCount = 0;
    ui->OnShow();
    ui->UpdateTimeLine(curTime, totalTime);
    model->Play(idle);
    hand->Play(handIdle);
    isOnGame = false;
}

void MiniGame5Controller::OnClose() {
    isOnGame = false;
    MiniGameController::OnClose();
    // The banner came with the game and goes with it.
    if (ManagerAds::Ins) ManagerAds::Ins->HideBanner();
    ui->OnClose();
}

void MiniGame5Controller::ChangeCatInGame(int catIndex) {
    for (engine::RigAnimation* skeleton : {model, hand}) {
        skeleton->SetSkin(CatRig::SkinName(catIndex));
        skeleton->SetToSetupPose();
    }
}

UIMiniGameController* MiniGame5Controller::GetUI() { return ui; }

void MiniGame5Controller::PlayMusic() {
    if (!AudioManager::ins) return;
    constexpr MusicType kTunes[] = {MusicType::BGM_World1, MusicType::BGM_World2, MusicType::BGM_World3};
    AudioManager::ins->PlayMusic(kTunes[engine::Random::Instance().Range(0, 3)]);
}

void MiniGame5Controller::ScaleBg() {
    if (bg) bg->SetLocalScale(engine::Vec2{1.0f, 1.0f});
}

// The limits are strict: at exactly 20 seconds left the interval is already 0.35. With 45 left it
// is 0.45, with 12 left 0.3, and from 5 down, negative times included, 0.2.
float MiniGame5Controller::SpawnTimeFor(float timeLeft) {
    if (timeLeft > 20) return 0.45f;
    if (timeLeft > 14) return 0.35f;
    if (timeLeft > 9) return 0.3f;
    if (timeLeft > 5) return 0.25f;
    return 0.2f;
}

void MiniGame5Controller::Update() {
    if (!isOnGame) return;
    // Checked before the time is counted, so a time used up by the last frame or by a cat's
    // penalty ends the round on the following Update. Clearing isOnGame first keeps OnWin from
    // being called again.
    if (curTime <= 0) {
        isOnGame = false;
        ui->OnWin();
        return;
    }
    const float dt = GetWorld().Time().DeltaTime();
    // The frame that spawns resets the count without taking dt from it, though the round's time
    // still runs. With frames of 0.1 seconds, an interval of 0.2 therefore spawns on every third
    // frame.
    if (curSpawnTimeCount <= 0) {
        curSpawnTimeCount = curSpawnTime;
        curTime -= dt;
        Spawn();
    } else {
        curSpawnTimeCount -= dt;
        curTime -= dt;
    }
    // Takes effect when the count is next reset; an interval already running is not shortened.
    curSpawnTime = SpawnTimeFor(curTime);
    ui->UpdateTimeLine(curTime, totalTime);
}

void MiniGame5Controller::Spawn() {
    engine::Random& random = engine::Random::Instance();
    const float draw = random.Value();
    // The two chances are cumulative limits on one draw: 0.5 gives a normal mouse, 0.85 a special
    // one, 0.95 a cat. That makes 80, 10 and 10 percent.
    const ItemType type = draw < kNormalChance    ? ItemType::MouseNormal
                          : draw < kSpecialChance ? ItemType::MouseSpecial
                                                  : ItemType::Cat;
    const int hole = GetSpawnPos();
    // With every hole occupied this turn is skipped; the count was already reset, so the next try
    // comes a full interval later.
    if (hole < 0 || !Poolers::ins) return;
    auto* item = static_cast<MiniGame5Go*>(Poolers::ins->GetObject(itemGo, &Object()));
    item->Object().SetPosition(spawnPos[static_cast<size_t>(hole)]);
    states[static_cast<size_t>(hole)] = true;
    item->OnSpawn(type, mouses[static_cast<size_t>(type)], hole);
}

// Collects the free indices first, so one draw is enough however full the lawn is. With holes 0
// and 2 occupied out of four, the list is {1, 3} and the draw picks between those two.
int MiniGame5Controller::GetSpawnPos() const {
    std::vector<int> free;
    for (size_t k = 0; k < states.size(); ++k)
        if (!states[k]) free.push_back(static_cast<int>(k));
    if (free.empty()) return -1;
    return free[static_cast<size_t>(engine::Random::Instance().Range(0, static_cast<int>(free.size())))];
}

void MiniGame5Controller::OnChangeStates(int index) {
    if (index >= 0 && index < static_cast<int>(states.size())) states[static_cast<size_t>(index)] = false;
}

// Called by the item when its spin has ended, not at the press, so the hole stays occupied and the
// hearts or the penalty wait until then. The index must be a valid hole, because spawnPos is read
// without the range check that OnChangeStates makes.
void MiniGame5Controller::OnClickItem(ItemType type, int index) {
    OnChangeStates(index);
    const engine::Vec2 at = spawnPos[static_cast<size_t>(index)];
    switch (type) {
        case ItemType::MouseNormal:
        case ItemType::MouseSpecial:
            if (AudioManager::ins) AudioManager::ins->PlayAudio(ClipType::Star_Get);
            effects->Spawn(mouseFx, at);
            ui->UpdateLove(type == ItemType::MouseSpecial ? specialReward : normalReward);
            break;
        case ItemType::Cat:
            if (AudioManager::ins) AudioManager::ins->PlayAudio(ClipType::Meow);
            effects->Spawn(catFx, at);
            // May take the time below zero; the next Update then ends the round.
            curTime -= kCatPenalty;
            ui->UpdateTimeLine(curTime, totalTime);
            break;
    }
}

std::vector<MiniGame5Go*> MiniGame5Controller::ItemsOut() const {
    std::vector<MiniGame5Go*> out;
    if (!Poolers::ins) return out;
    for (PoolItem* item : Poolers::ins->GetList(itemGo)) {
        auto* go = static_cast<MiniGame5Go*>(item);
        // The pool's list can also hold inactive items, and a tapped one stays active while it
        // spins away, so both conditions are needed.
        if (go->Object().ActiveSelf() && go->IsOut()) out.push_back(go);
    }
    return out;
}

}  // namespace catnook
