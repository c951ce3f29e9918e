#pragma once

#include <array>

#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneSingleton.h"
#include "game/minigames/MiniGameData.h"

namespace catnook {

class MiniGameController;

// The fifteen game controllers by minigame index, and the one open now.
// Published in `ins` when it wakes.
class MiniGame : public engine::Behaviour, public engine::SceneSingleton<MiniGame> {
public:
    // Set in the scene: entry k plays minigame k.
    std::array<MiniGameController*, MiniGameData::kCount> controllers{};
    MiniGameController* currentController = nullptr;
    // The lose window offers a retry. Set each time a game is opened from the
    // house or the lunch box; nothing clears it.
    bool isCanRevive = false;

    // Throws std::out_of_range ("index") outside 0 to 14 or for an empty slot.
    void SetUpController(int index);
    MiniGameController* GetController() const { return currentController; }
    // Makes the game current, shows it (its set-up runs) and preloads it.
    void OpenMiniGame(int index);

protected:
    void Awake() override { Publish(); }
};

}  // namespace catnook
