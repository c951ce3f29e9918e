#pragma once

#include "engine/core/Vec2.h"
#include "game/minigames/MiniGameController.h"
#include "game/minigames/TiltSway.h"

namespace engine {
class GameObject;
class Input;
class RigAnimation;
}  // namespace engine

namespace catnook {

class UIMiniGame8Controller;
struct MiniGameInfo;

// Minigame 8, keep the ball balanced: the cat stands on a ball that the
// device's tilt turns, faster the further it leans, and harder to hold as the
// turn goes on. Beyond the fall angles the cat tumbles off and the turn is
// lost; when the turn's time is up the ball must lean strictly inside the
// balance zone. Five good turns win, five failed ones lose.
class MiniGame8Controller : public MiniGameController {
public:
    // Set in the scene.
    const MiniGameInfo* info = nullptr;
    UIMiniGame8Controller* ui = nullptr;
    const engine::Input* input = nullptr;
    engine::GameObject* ball = nullptr;
    // The cat's stand on the ball (it faces the way the ball leans) and its skeleton.
    engine::GameObject* cat = nullptr;
    engine::RigAnimation* anim = nullptr;
    const char* idle = nullptr;
    const char* fail = nullptr;
    const char* fail2 = nullptr;
    // Where the cat's feet are on the ball, and the floor it falls to beside it.
    float catFeet = 0;
    engine::Vec2 fallTo;
    // A developer's key: K starts the turn again at any time (it can pay twice).
    bool restartKey = false;

    // Degrees, counter-clockwise.
    float curRotation = 0;
    float minBalanceAngle = -12;
    float maxBalanceAngle = 12;
    float minAngle = -45;
    float maxAngle = 45;
    // Degrees a second per g of tilt: from base, growing by speed a second up to max.
    float baseSensitive = 22;
    float maxSensitive = 60;
    float sensitive = 22;
    float speedSensitive = 4;
    float timeOnGame = 10;
    float timeOnGameCount = 0;
    // The hand's sway added to the device's tilt.
    TiltSway sway;

    void OnClose() override;
    void PreloadGame() override;
    void StartGame() override { isOnGame = true; }
    void ChangeCatInGame(int catIndex) override;
    UIMiniGameController* GetUI() override;

    // Where the cat stands on the ball, either side of its top.
    static constexpr float kCatSide = 0.5f;
    // Seconds the cat takes to drop from the ball to the floor.
    static constexpr float kFallSeconds = 0.3f;
    // The share of a gauge that is the balance zone.
    static constexpr float kZoneShare = 0.16f;

protected:
    void SetUpOnStart() override;
    void PlayMusic() override;
    void Update() override;

private:
    void Lean(float tilt, float dt);
    void ShowGauges();
    // Tumbles off (fail), sits where it fell (fail2), then the turn is lost.
    void Fall();
};

}  // namespace catnook
