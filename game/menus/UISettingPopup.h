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

// The settings panel that slides in beside the menu. Its Move button starts
// free editing of the house.
class UISettingPopup : public engine::Behaviour {
public:
    // The panel is out; kept across menu openings.
    static bool isOnShow;

    engine::ui::Button* moveBtn = nullptr;
    engine::ui::Button* collapseBtn = nullptr;
    // The panel that slides, between its hidden and shown horizontal places.
    engine::GameObject* t = nullptr;
    float hideX = 0;
    float showX = 0;
    float timeMove = 0.2f;
    engine::TweenHandle moveTween;

    ~UISettingPopup() override;

    void OnShow();
    void Collapse();
    // An open panel slides in again from hideX.
    void PlayMove();
    void ShowEditMode();

protected:
    void Awake() override;

private:
    void SlideTo(float x);
};

}  // namespace catnook
