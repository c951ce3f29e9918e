#pragma once

#include "game/minigames/MiniGameBar.h"
#include "game/minigames/UICookingAttempts.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Text;
}

namespace catnook {

// The balance game's layer: how far the dish leans to each side, the
// attempt's time, the hearts and bolts of the attempts.
class UINauAn1Controller : public UICookingAttempts {
public:
    MiniGameBar leftIm;
    MiniGameBar rightIm;
    // The time bar (clipped to the time left, full at timeLineWidth) and its text.
    engine::GameObject* timeLine = nullptr;
    float timeLineWidth = 0;
    engine::ui::Text* timeLineTxt = nullptr;

    void ShowTime(float time, float maxTime);

    void OnRestartGame() override;
};

}  // namespace catnook
