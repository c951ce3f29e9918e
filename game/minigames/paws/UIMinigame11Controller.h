#pragma once

#include "engine/anim/TweenHandle.h"
#include "game/minigames/UIMiniGameController.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace catnook {

class MiniGame11Controller;

// The paw game's hearts collected so far and its time bar.
class UIMinigame11Controller : public UIMiniGameController {
public:
    // Set in the scene: the hearts' number and the heart beside it, which
    // pops when hearts come in ("RewardHeart"); the bar's visible part (it
    // clips the fill), its full width, and the time left beside it.
    engine::ui::Text* loveReward = nullptr;
    engine::ui::Image* rewardHeart = nullptr;
    engine::GameObject* timeLine = nullptr;
    float timeLineWidth = 0;
    engine::ui::Text* timeLineTxt = nullptr;
    MiniGame11Controller* game = nullptr;

    int currentRewardLove = 0;

    void OnShow() override;
    void OnClose() override;
    // Pays what was collected.
    void OnWin() override;

    void UpdateLove(int hearts);
    void UpdateTimeLine(float time, float maxTime);

private:
    engine::TweenHandle rewardHeartAnim_;
};

}  // namespace catnook
