#pragma once

#include <functional>

#include "engine/scene/Behaviour.h"

#include "engine/core/Vec2.h"
#include "engine/render/SpriteLibrary.h"

namespace engine::ui {
class Button;
class Image;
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
    // The television shown: the one the player tapped.
    engine::ui::Image* tvIm = nullptr;
    // What runs once the reward is taken (the television marks it taken).
    std::function<void()> a;

    // Binds btn, xRewardBtn and tvIm (ui/tv_reward.json).
    void Bind(const WindowLayout& layout);

    // `television` is the picture of the tapped set, fitted into the
    // window's picture box with its own proportions.
    void OnShow(std::function<void()> onClick, engine::SpriteId television = engine::kNoSprite);
    // The base reward.
    void RewardBtn();
    // The larger reward, for a video watched to the end; otherwise the window stays.
    void XRewardBtn();

protected:
    void Awake() override;

private:
    void ShowTelevision(engine::SpriteId television);
    // The picture box of the layout, which a television fits into.
    engine::Vec2 tvBox_;
    // Pays once: a second tap, or a video that ends after the window closed, pays nothing.
    void Take(int love);
};

}  // namespace catnook
