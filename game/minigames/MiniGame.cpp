/*
 * Switches the current minigame by index and shows it. The controller is picked first, so a bad
 * index throws with the previous choice kept and nothing shown.
 */
#include "game/minigames/MiniGame.h"

#include <stdexcept>

#include "game/minigames/MiniGameController.h"

namespace catnook {

void MiniGame::SetUpController(int index) {
    if (index < 0 || index >= MiniGameData::kCount || !controllers[static_cast<size_t>(index)])
        throw std::out_of_range("index");
    currentController = controllers[static_cast<size_t>(index)];
}

void MiniGame::OpenMiniGame(int index) {
    SetUpController(index);
    currentController->OnShow();
    currentController->PreloadGame();
}

}  // namespace catnook
