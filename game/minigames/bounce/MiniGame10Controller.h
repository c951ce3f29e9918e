#pragma once

#include <array>
#include <vector>

#include "engine/anim/TweenHandle.h"
#include "engine/core/Vec2.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/PointerHandler.h"
#include "game/minigames/MiniGameController.h"

namespace engine {
class GameObject;
class RigAnimation;
}  // namespace engine

namespace catnook {

class MiniGame10Go;
class MiniGameEffects;
class UIMiniGame10Controller;
struct MiniGameInfo;

// How fast one descent of the ball is.
struct GameHard {
    float ballMoveTime = 1;
};

// Minigame 10, send the ball back: a spinning ball runs down one of the
// lanes toward the cat. A tap on it while it is in the catch zone above the
// paws (or in the short grace once it reached them) sends it back up; each
// descent is faster than the one before. Seven returns win, one miss loses.
// Played upright.
class MiniGame10Controller : public MiniGameController, public engine::PointerHandler {
public:
    static constexpr int kReturns = 7;

    // Set in the scene.
    const MiniGameInfo* info = nullptr;
    // The lanes' markers: a descent runs to one of them.
    std::vector<engine::GameObject*> lines;
    MiniGame10Go* ball = nullptr;
    // The layer of the ball's collider.
    int layerMask = 0;
    UIMiniGame10Controller* ui = nullptr;
    engine::Vec2 basePosBall;
    // One entry per descent.
    std::array<GameHard, kReturns> hard{};
    engine::RigAnimation* model = nullptr;
    engine::RigAnimation* hand = nullptr;
    const char* idle = nullptr;
    const char* handIdle = nullptr;
    MiniGameEffects* effects = nullptr;
    engine::SpriteId clickGo = engine::kNoSprite;

    // Descents started in this game.
    int collisionCount = 0;
    int winCount = 0;

    void OnLose() override;
    void OnClose() override;
    void PreloadGame() override;
    void StartGame() override;
    void ChangeCatInGame(int catIndex) override;
    UIMiniGameController* GetUI() override;

    // The next descent, or the win after the seventh return.
    void MoveDown();
    // The ball was sent back up: the paw swats.
    void OnBallReturned();

    void OnPointerDown(const engine::PointerEvent& event) override;

protected:
    void SetUpOnStart() override;
    void PlayMusic() override;
    // The background is drawn for the upright screen as it is.
    void ScaleBg() override {}

private:
    engine::TweenHandle swat_;
};

}  // namespace catnook
