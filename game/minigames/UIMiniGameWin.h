#pragma once

#include "engine/anim/TweenHandle.h"
#include "engine/scene/Behaviour.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace catnook {

// The win window: the hearts won, taken as they are or doubled by watching a
// rewarded video. Either way the game's results run and the game closes.
class UIMiniGameWin : public engine::Behaviour {
public:
    // The window opens this long after the win (real time).
    static constexpr float kShowDelay = 1.0f;

    engine::ui::Text* rewardText = nullptr;
    // The doubled reward on the double button.
    engine::ui::Text* xRewardTxt = nullptr;
    engine::ui::Button* acceptBtn = nullptr;
    engine::ui::Button* doubleRewardBtn = nullptr;
    // The reward shown.
    int r = 0;

    void OnShow(int rewardValue);
    // Takes the reward.
    void Accept();
    // Twice the reward once a rewarded video has been watched to the end; a
    // video closed early (or none ready) leaves the window open.
    void DoubleReward();
    // A window about to open stays shut.
    void CancelShow();

protected:
    void Awake() override;

private:
    // The window goes, the results run, the hearts are paid and the game closes.
    void Collect(int hearts);

    engine::TweenHandle showTween_;
};

}  // namespace catnook
