#pragma once

#include <string_view>
#include <vector>

#include "engine/anim/TweenHandle.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/scene/PointerHandler.h"
#include "game/minigames/MiniGameController.h"

namespace engine {
class GameObject;
class RigAnimation;
}  // namespace engine

namespace catnook {

class MiniGameEffects;
class UIMiniGame6Controller;
struct MiniGameInfo;

// Minigame 6, the big leap: after a random wait a warning sign shows, then
// the cat leaps. A tap raises the perch above it for a moment; raised at the
// moment of the leap (the leap pose's event "jump") is a good timing. Taps
// are locked out while the perch is up and coming back down. Five good
// timings win; three bad ones cost the three lives and lose.
//
// A press anywhere on the world counts (its background takes them); the
// heads-up buttons keep theirs.
class MiniGame6Controller : public MiniGameController, public engine::PointerHandler {
public:
    static constexpr int kLives = 3;
    static constexpr float kLineDownY = 3.2f;
    static constexpr float kLineUpY = 4.75f;

    // Set in the scene.
    const MiniGameInfo* info = nullptr;
    UIMiniGame6Controller* ui = nullptr;
    engine::RigAnimation* model = nullptr;
    const char* idle = nullptr;
    const char* jump = nullptr;
    engine::GameObject* notiObj = nullptr;
    float minT = 1.5f;
    float maxT = 3.5f;
    float timeWaitUOa = 1.0f;
    // The lives, shown on the heads-up layer.
    std::vector<engine::GameObject*> l;
    engine::GameObject* line = nullptr;
    float timeMoveLine = 0.2f;
    MiniGameEffects* effects = nullptr;
    engine::SpriteId clickGo = engine::kNoSprite;
    engine::SpriteId missFx = engine::kNoSprite;

    bool isOnJumping = false;
    float timeCountUOa = 0;
    bool isOnWaitUOa = false;
    float timeWaitUOaCount = 0;
    bool isOnLineDown = true;
    bool isCanMove = true;
    int loseCount = 0;

    void OnClose() override;
    void PreloadGame() override;
    void StartGame() override { isOnGame = true; }
    void ChangeCatInGame(int catIndex) override;
    UIMiniGameController* GetUI() override;

    void OnPointerDown(const engine::PointerEvent& event) override;

    // Raises the perch for a moment.
    void MoveLine();
    void PlayIdle();
    // The leap.
    void PlayUOa();

protected:
    void SetUpOnStart() override;
    void PlayMusic() override;
    void Awake() override;
    void Update() override;

private:
    void UpdateTimeCount(float dt);
    void OnLeapEvent(std::string_view name);
    void OnLeapEnded();

    engine::SequenceHandle tween_;
};

}  // namespace catnook
