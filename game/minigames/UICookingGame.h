#pragma once

#include "game/minigames/UIMiniGameController.h"

namespace catnook {

class MiniGameController;

// Base of the cooking games' heads-up layers. Their results go to the lunch
// box's windows instead of the frame's; the close button leaves without a
// dish and without a refund, the house coming back at once.
class UICookingGame : public UIMiniGameController {
public:
    // Set in the scene: the game this layer belongs to.
    MiniGameController* controller = nullptr;

    // Click sound (the button's), the game's own OnClose, landscape, the house back.
    void OnClose() override;
    // The lunch box's win window with the dish, then the game's OnWin.
    void OnWin() override;
    // The lunch box's lose window, then the game's OnLose.
    void OnLose() override;
};

}  // namespace catnook
