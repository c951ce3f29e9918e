#pragma once

#include "engine/anim/TweenHandle.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
}

namespace catnook {

// The lose window: try again after a full-screen ad, or give up.
class UIMiniGameLose : public engine::Behaviour {
public:
    // The window opens this long after the loss (real time).
    static constexpr float kShowDelay = 1.0f;

    // Give up, beside the retry button and alone.
    engine::ui::Button* noBtn = nullptr;
    engine::ui::Button* noBtn2 = nullptr;
    engine::ui::Button* retryBtn = nullptr;
    // The buttons with the retry, and the give-up button alone.
    engine::GameObject* btnGo1 = nullptr;
    engine::GameObject* btnGo2 = nullptr;

    void OnShow();
    // A full-screen ad, then the same game again.
    void Retry();
    // Gives up: the game closes and its results run as a loss.
    void Close();
    // A window about to open stays shut.
    void CancelShow();

protected:
    void Awake() override;

private:
    engine::TweenHandle showTween_;
};

}  // namespace catnook
