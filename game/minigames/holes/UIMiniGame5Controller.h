#pragma once

#include "game/minigames/MiniGameHeartCounter.h"
#include "game/minigames/UIMiniGameController.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Text;
}

namespace catnook {

class MiniGame5Controller;

// The holes game's heads-up layer: the time bar and the counter of the
// hearts earned.
class UIMiniGame5Controller : public UIMiniGameController {
public:
    // Set in the scene: the bar's visible part (it clips the fill to its
    // width), its full width, and the time left beside it.
    engine::GameObject* timeLine = nullptr;
    float timeLineWidth = 0;
    engine::ui::Text* timeLineTxt = nullptr;
    MiniGameHeartCounter reward;
    MiniGame5Controller* game = nullptr;

    void OnShow() override;
    void OnWin() override;

    void UpdateTimeLine(float time, float maxTime);
    // Hearts earned, counted only while the game runs.
    void UpdateLove(int hearts);
};

}  // namespace catnook
