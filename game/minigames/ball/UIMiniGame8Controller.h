#pragma once

#include "engine/anim/TweenHandle.h"
#include "game/minigames/MiniGameMarks.h"
#include "game/minigames/UIMiniGameController.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Text;
}

namespace catnook {

class MiniGame8Controller;

// The ball game's heads-up layer: five hearts for the good turns, five bolts
// for the failed ones, the turn's time bar, and the two tilt gauges under the
// ball (the left one fills as the ball leans left, the right one right).
class UIMiniGame8Controller : public UIMiniGameController {
public:
    static constexpr int kWinCount = 5;
    static constexpr int kLoseCount = 5;
    // After a turn: the next one's flash, or the game's result.
    static constexpr float kNextDelay = 0.4f;
    static constexpr float kResultDelay = 0.5f;
    static constexpr int kCountdown = 3;

    // Set in the scene: each gauge's clip (it shows that share of its fill)
    // and its full width.
    engine::GameObject* leftIm = nullptr;
    engine::GameObject* rightIm = nullptr;
    float gaugeWidth = 0;
    MiniGameMarks hearts;
    MiniGameMarks bolts;
    // The turn's time bar: its clip, the clip's full width, the time left.
    engine::GameObject* timeLine = nullptr;
    float timeLineWidth = 0;
    engine::ui::Text* timeLineTxt = nullptr;
    MiniGame8Controller* game = nullptr;

    void OnShow() override;
    void OnClose() override;
    void OnWin() override;
    void OnRestartGame() override;

    void UpdateTimeLine(float time, float maxTime);
    // Shares 0 to 1 of the two gauges.
    void ShowGauges(float left, float right);
    float LeftGauge() const;
    float RightGauge() const;
    // A turn held / a turn failed.
    void OnWinGame();
    void OnLoseGame();

private:
    engine::TweenHandle next_;
};

}  // namespace catnook
