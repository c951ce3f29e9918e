#pragma once

#include "game/minigames/MiniGameController.h"
#include "game/minigames/TiltSway.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace catnook {

class UINauAn1Controller;

// Cooking game 1, balance the dish: the device's tilt turns the tray, and
// the further it leans the faster it tips further, more so as the attempt
// goes on. An attempt lasts ten seconds and succeeds when the tray ends
// inside the balanced zone; tipping past a limit fails it at once.
class NauAn1Controller : public MiniGameController {
public:
    UINauAn1Controller* ui = nullptr;
    // Degrees; 0 is level, negative leans one way, positive the other.
    float curRotation = 0;
    // The balanced zone, open at both ends.
    float minBalanceAngle = -10;
    float maxBalanceAngle = 10;
    // The tipping limits.
    float minAngle = -40;
    float maxAngle = 40;
    // How fast the tilt acts: its start, cap, value now and growth per second.
    float baseSensitive = 30;
    float maxSensitive = 80;
    float sensitive = 30;
    float speedSensitive = 5;
    float timeOnGame = 10;
    float timeOnGameCount = 10;
    // The hand's sway added to the device's tilt.
    TiltSway sway;

    // Set in the scene: the tray that turns (the dish stands on it).
    engine::GameObject* tray = nullptr;

    void OnClose() override;
    void PreloadGame() override;
    void StartGame() override { isOnGame = true; }
    UIMiniGameController* GetUI() override;

    // The lean images' fills for a rotation: [0] the left image, [1] the
    // right. The balanced zone takes the first 16 % of a side.
    struct Lean {
        float left = 0;
        float right = 0;
    };
    Lean LeanOf(float rotation) const;

protected:
    void SetUpOnStart() override;
    void PlayMusic() override;
    void Update() override;
};

}  // namespace catnook
