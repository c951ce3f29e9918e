#pragma once

#include <functional>

#include "engine/anim/TweenHandle.h"
#include "engine/scene/Behaviour.h"

namespace engine::ui {
class Button;
}

namespace catnook {

// A minigame's help page. While it is open the game's time stands still (time
// scale 0), so help opened during play pauses the game until it is closed.
class UIPopupTutorial : public engine::Behaviour {
public:
    static constexpr float kOpenSeconds = 0.25f;
    static constexpr float kCloseSeconds = 0.2f;
    static constexpr float kClosedScale = 0.6f;
    // The least room left beside the page on a narrow screen.
    static constexpr float kMargin = 20.0f;

    engine::ui::Button* closeBtn = nullptr;
    // Runs once the page has closed.
    std::function<void()> onClose;
    // The page that pops in and out.
    engine::GameObject* anim = nullptr;

    // Opens the page; `action` runs once it has closed.
    void OnShow(std::function<void()> action);
    void OnClose();

protected:
    void Awake() override;

private:
    // The page's scale when open: its own size, or smaller to fit the screen.
    float OpenScale() const;
    // The page is fully open: the game's time stops.
    void OnShowComplete();
    // The page is gone: the close action runs, once.
    void OnCloseComplete();

    engine::TweenHandle animTween_;
};

}  // namespace catnook
