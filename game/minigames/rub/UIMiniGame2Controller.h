#pragma once

#include "game/minigames/UIMiniGameController.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Text;
}

namespace catnook {

class MiniGame2Controller;

// The rub game's time bar: a fill that shrinks as the 20 seconds run out,
// and the time left beside it.
class UIMiniGame2Controller : public UIMiniGameController {
public:
    // Set in the scene: the bar's visible part (it clips the fill to its width)
    // and its full width.
    engine::GameObject* timeLine = nullptr;
    float timeLineWidth = 0;
    engine::ui::Text* timeLineTxt = nullptr;
    MiniGame2Controller* game = nullptr;

    void OnWin() override;

    void UpdateTimeLine(float time, float maxTime);
    // The game's end: the controller's and then the layer's.
    void OnWinGame();
    void OnLoseGame();
};

}  // namespace catnook
