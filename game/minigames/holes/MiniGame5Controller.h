#pragma once

#include <array>
#include <vector>

#include "engine/core/Vec2.h"
#include "engine/render/SpriteLibrary.h"
#include "game/common/Prefab.h"
#include "game/minigames/MiniGameController.h"
#include "game/minigames/holes/MiniGame5Go.h"

namespace engine {
class RigAnimation;
}

namespace catnook {

class MiniGameEffects;
class UIMiniGame5Controller;
struct MiniGameInfo;

// Minigame 5, mice in the holes, played upright: for 45 seconds mice, now
// and then a special one, and cats pop out of the holes for a second. A
// tapped mouse earns hearts (a special one two), a tapped cat costs three
// seconds. Items come faster as the time runs out. The end pays what was
// earned.
class MiniGame5Controller : public MiniGameController {
public:
    static constexpr float kNormalChance = 0.8f;
    static constexpr float kSpecialChance = 0.9f;  // below: a special mouse, above: a cat
    static constexpr float kCatPenalty = 3;
    // How long an item stays fully out.
    static constexpr float timeExist = 1;

    // Set in the scene.
    const MiniGameInfo* info = nullptr;
    UIMiniGame5Controller* ui = nullptr;
    // The holes, in world units.
    std::vector<engine::Vec2> spawnPos;
    // By ItemType.
    std::array<engine::SpriteId, 3> mouses{engine::kNoSprite, engine::kNoSprite, engine::kNoSprite};
    int normalReward = 1;
    int specialReward = 2;
    float totalTime = 45;
    float baseSpawnSpeed = 0.45f;
    engine::RigAnimation* model = nullptr;
    engine::RigAnimation* hand = nullptr;
    const char* idle = nullptr;
    const char* handIdle = nullptr;
    // The items' look in the world: their hit box from the foot they stand on.
    engine::Vec2 itemHitSize;
    engine::Vec2 itemHitCentre;
    int itemSortingOrder = 0;
    MiniGameEffects* effects = nullptr;
    engine::SpriteId mouseFx = engine::kNoSprite;
    engine::SpriteId catFx = engine::kNoSprite;

    // The hole is occupied, by hole.
    std::vector<bool> states;
    float curTime = 0;
    float curSpawnTimeCount = 0;
    float curSpawnTime = 0;

    // Pooled under the controller.
    const Prefab itemGo;

    MiniGame5Controller();

    void OnClose() override;
    void StartGame() override { isOnGame = true; }
    void ChangeCatInGame(int catIndex) override;
    UIMiniGameController* GetUI() override;

    void Spawn();
    // A free hole, uniformly; -1 when every hole is occupied.
    int GetSpawnPos() const;
    void OnClickItem(ItemType type, int index);
    void OnChangeStates(int index);
    // The items out of their holes now.
    std::vector<MiniGame5Go*> ItemsOut() const;
    // The time between items for the time left.
    static float SpawnTimeFor(float timeLeft);

protected:
    void SetUpOnStart() override;
    void PlayMusic() override;
    // The upright frame is always 9:16: the background fits as drawn.
    void ScaleBg() override;
    void Update() override;
};

}  // namespace catnook
