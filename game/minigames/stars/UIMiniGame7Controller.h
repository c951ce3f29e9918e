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

class MiniGame7Controller;

// The star game's heads-up layer: a heart for each figure redrawn and the
// figure's time bar.
class UIMiniGame7Controller : public UIMiniGameController {
public:
    static constexpr int kWinCount = 5;
    // The win is reported this long after the last heart; the next figure's flash after kNextDelay.
    static constexpr float kReportDelay = 0.4f;
    static constexpr float kNextDelay = 1.0f;
    // Countdown seconds before the next figure: a longer look at the two harder ones.
    static constexpr int kEasyLook = 3;
    static constexpr int kHardLook = 5;

    // Set in the scene; its count is the figures redrawn.
    MiniGameMarks hearts;
    // The figure's time bar: its clip, the clip's full width, the time left.
    engine::GameObject* timeLine = nullptr;
    float timeLineWidth = 0;
    engine::ui::Text* timeLineTxt = nullptr;
    MiniGame7Controller* game = nullptr;

    void OnShow() override;
    void OnClose() override;
    void OnWin() override;

    void UpdateTimeLine(float time, float maxTime);
    // A figure was redrawn.
    void OnWinGame();

private:
    engine::TweenHandle next_;
};

}  // namespace catnook
