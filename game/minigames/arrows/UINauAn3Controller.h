#pragma once

#include "engine/anim/TweenHandle.h"
#include "game/minigames/MiniGameBar.h"
#include "game/minigames/UICookingGame.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Text;
}

namespace catnook {

// The arrow game's layer: the score, its progress to 100 points, the time.
class UINauAn3Controller : public UICookingGame {
public:
    static constexpr float kProgressSeconds = 0.2f;

    engine::ui::Text* pointTxt = nullptr;
    MiniGameBar im;
    // The time bar (clipped to the time left, full at timeLineWidth) and its text.
    engine::GameObject* timeLine = nullptr;
    float timeLineWidth = 0;
    engine::ui::Text* timeLineTxt = nullptr;

    void ShowTime(float time, float maxTime);
    engine::TweenHandle tween;

    void OnShow() override;
    void OnClose() override;
    // The game's OnWin first, then the lunch box's win window.
    void OnWin() override;
    void OnRestartGame() override;

    // The score (it may be negative); the bar moves to it over 0.2 s.
    void ShowPoint(int point);

private:
    float shown_ = 0;
};

}  // namespace catnook
