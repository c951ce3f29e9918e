#pragma once

#include <functional>

#include "engine/scene/Behaviour.h"

namespace engine::ui {
class Button;
}

namespace catnook {

class WindowLayout;

// The television's reward: a few hearts at once, or more for a video.
class UIReward : public engine::Behaviour {
public:
    static constexpr int kBaseLove = 30;
    static constexpr int kVideoLove = 100;

    engine::ui::Button* btn = nullptr;
    engine::ui::Button* xRewardBtn = nullptr;
    // What runs once the reward is taken (the television marks it taken).
    std::function<void()> a;

    // Binds btn and xRewardBtn (ui/tv_reward.json).
    void Bind(const WindowLayout& layout);

    void OnShow(std::function<void()> onClick);
    // The base reward.
    void RewardBtn();
    // The larger reward, for a video watched to the end; otherwise the window stays.
    void XRewardBtn();

protected:
    void Awake() override;

private:
    // Pays once: a second tap, or a video that ends after the window closed, pays nothing.
    void Take(int love);
};

}  // namespace catnook
