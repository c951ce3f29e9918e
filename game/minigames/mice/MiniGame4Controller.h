#pragma once

#include <array>
#include <vector>

#include "engine/core/Vec2.h"
#include "engine/render/SpriteLibrary.h"
#include "game/common/Prefab.h"
#include "game/minigames/MiniGameController.h"
#include "game/minigames/mice/MouseGo.h"

namespace engine {
class RigAnimation;
}

namespace catnook {

class MiniGameEffects;
class UIMiniGame4Controller;
struct MiniGameInfo;

// Minigame 4, catch the mice, played upright: mice fall from the top and
// the player taps them before they pass the bottom line. A mouse is worth a
// heart, a special one (faster) three; every fifteenth catch brings five
// more and speeds the game up. Five mice that get away end the game, which
// pays what was earned.
//
// The time between mice stops shrinking after the fourth speed-up, and no
// more than kMaxMice fall at once: without a bound a long game would end up
// releasing a mouse every frame.
class MiniGame4Controller : public MiniGameController {
public:
    static constexpr float kNormalChance = 0.85f;
    static constexpr int kCatchesPerSpeedUp = 15;
    static constexpr int kSpeedUpBonus = 5;
    // Of the base values, per speed-up.
    static constexpr float kSpeedStep = 0.15f;
    static constexpr float kSpawnStep = 0.2f;
    static constexpr int kShorterWaits = 4;
    static constexpr int kMaxMice = 30;

    // Set in the scene.
    const MiniGameInfo* info = nullptr;
    UIMiniGame4Controller* ui = nullptr;
    // By MouseType.
    std::array<engine::SpriteId, 2> mouses{engine::kNoSprite, engine::kNoSprite};
    // World units a second, and seconds.
    float baseSpeed = 2.3f;
    float baseSpawnSpeed = 1.0f;
    float speedSpecial = 1.4f;
    int normalReward = 1;
    int specialReward = 3;
    // Where mice start, in the controller's space.
    std::vector<engine::Vec2> spawnPos;
    engine::RigAnimation* model = nullptr;
    engine::RigAnimation* hand = nullptr;
    const char* idle = nullptr;
    const char* handIdle = nullptr;
    // The mice's look in the world.
    engine::Vec2 mouseHitSize;
    int mouseSortingOrder = 0;
    // A catch sparkles where the mouse was, an escape puffs on the line.
    MiniGameEffects* effects = nullptr;
    engine::SpriteId catchFx = engine::kNoSprite;
    engine::SpriteId escapeFx = engine::kNoSprite;

    float curSpeed = 0;
    float curSpawnSpeed = 0;
    bool isCanSpawn = false;
    int mouseClickCount = 0;
    int speedUps = 0;

    // Pooled under the controller.
    const Prefab mouseGo;

    MiniGame4Controller();

    void OnLose() override;
    void OnClose() override;
    void PreloadGame() override;
    void StartGame() override;
    void ChangeCatInGame(int catIndex) override;
    UIMiniGameController* GetUI() override;

    void SpawnMouse();
    void OnMouseOverEnd();
    void OnMouseClick(MouseType type);
    // The mice falling now.
    std::vector<MouseGo*> FallingMice() const;

protected:
    void SetUpOnStart() override;
    void PlayMusic() override;
    // The upright frame is always 9:16: the background fits as drawn.
    void ScaleBg() override;
    void Update() override;

private:
    void PlayIdle();

    float spawnTimeCount_ = 0;
};

}  // namespace catnook
