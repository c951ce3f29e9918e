#pragma once

#include <string>

#include "engine/anim/TweenHandle.h"
#include "engine/scene/Behaviour.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace catnook {

class WindowLayout;

// The short line under the heart counter after a purchase the player cannot
// afford: how many hearts are missing, and a way to the more-hearts window.
// It stands above every window, so it reads over the shop too, and goes by
// itself after a few seconds.
class UIHeartsShort : public engine::Behaviour {
public:
    static constexpr float kShowSeconds = 3.0f;

    engine::ui::Text* missingTxt = nullptr;
    engine::ui::Button* getHeartsBtn = nullptr;

    // Binds the widgets of the same names (ui/hearts_short.json).
    void Bind(const WindowLayout& layout);

    // "N more hearts needed"; a second call restarts the time it shows.
    void OnShow(int missing);
    void OnClose();
    // The line for `missing` hearts.
    static std::string MissingText(int missing);

protected:
    void Awake() override;

private:
    void ShowMoreHearts();

    engine::TweenHandle hideTween_;
};

}  // namespace catnook
