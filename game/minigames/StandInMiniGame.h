#pragma once

#include "game/minigames/MiniGameController.h"

namespace engine {
class RigAnimation;
}

namespace catnook {

class UIStandInMiniGame;
struct MiniGameInfo;

// STAND-IN for a minigame not built yet: the game's card says it is coming,
// the cat sits beside it, and two buttons end the run as a win or a loss, so
// the frame around it can be played through by hand, by scripts and by tests.
// Each slot's own game replaces it.
class StandInMiniGame : public MiniGameController {
public:
    static constexpr const char* kIdlePose = "sitting";
    static constexpr float kCatScale = 1.3f;

    // The game's card; set in the scene.
    const MiniGameInfo* info = nullptr;
    UIStandInMiniGame* ui = nullptr;
    // The cat sitting beside the card.
    engine::RigAnimation* model = nullptr;

    void OnClose() override;
    void PreloadGame() override;
    void StartGame() override { isOnGame = true; }
    void ChangeCatInGame(int catIndex) override;
    UIMiniGameController* GetUI() override;

protected:
    void SetUpOnStart() override;
    void PlayMusic() override;
    // The upright frame is always 9:16, so an upright background fits as drawn.
    void ScaleBg() override;
};

}  // namespace catnook
