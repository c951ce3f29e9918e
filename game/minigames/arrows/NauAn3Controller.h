#pragma once

#include <array>
#include <vector>

#include "engine/core/Vec2.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/PointerHandler.h"
#include "game/minigames/MiniGameController.h"
#include "game/minigames/arrows/Arrow.h"

namespace engine {
class GameObject;
}

namespace catnook {

class ArrowItem;
class UINauAn3Controller;

// Cooking game 3, the arrows (played upright): arrows fall into the answer
// box; a swipe that starts on the pad answers the waiting one (blue: the
// way it points, red: the other way) for 5 points; an arrow that leaves the
// box unanswered costs 3. 100 points before the time runs out cook the dish.
class NauAn3Controller : public MiniGameController, public engine::PointerHandler {
public:
    static constexpr int kAnswerPoints = 5;
    static constexpr int kMissPoints = 3;
    static constexpr int kWinPoints = 100;

    UINauAn3Controller* ui = nullptr;
    // The spawn interval's range, in seconds.
    float minLeft = 1.1f;
    float maxLeft = 1.6f;
    float timeSpawnArrowCount = 0;
    // Set in the scene: where arrows go and start, and their two pictures.
    engine::GameObject* parent = nullptr;
    std::array<engine::Vec2, 3> spawnPos{};
    // [0] blue, [1] red; both drawn pointing left.
    std::array<engine::SpriteId, 2> sprites{engine::kNoSprite, engine::kNoSprite};
    // The answer box (its top and bottom, world y) and its pulse when an
    // arrow arrives.
    engine::GameObject* leftAnim = nullptr;
    float boxTop = 0;
    float boxBottom = 0;
    bool isOnMoveLeft = false;
    engine::Vec2 startPosLeft;
    bool isHasArrowLeft = false;
    int currentPoint = 0;
    Direction leftAngle = Direction::Left;
    ArrowItem* leftItem = nullptr;
    // Seconds each point takes off the spawn interval (it stays positive up to 100 points).
    float speed = 0.007f;
    float timeOnGame = 60;
    float timeOnGameCount = 60;

    void OnClose() override;
    void OnLose() override;
    void PreloadGame() override;
    void StartGame() override { isOnGame = true; }
    UIMiniGameController* GetUI() override;

    // The swipe pad's presses.
    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;

    // Arrows on screen now.
    const std::vector<ArrowItem*>& Arrows() const { return pool_; }

protected:
    void SetUpOnStart() override;
    void PlayMusic() override;
    // Upright, with its own background.
    void ScaleBg() override {}
    void Update() override;

private:
    void CountingSpawn(float dt);
    void Spawn();
    void OnArrowInBox(ArrowItem& item);
    void OnArrowLeft(ArrowItem& item);
    void Answer(float angle);
    void UpdatePoint();
    ArrowItem& TakeFromPool();

    std::vector<ArrowItem*> pool_;
};

}  // namespace catnook
