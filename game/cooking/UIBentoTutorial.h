#pragma once

#include <functional>

#include "engine/scene/Behaviour.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
}

namespace catnook {

class WindowLayout;

// Before a dish that must be cooked: how cooking goes, with a tick that
// skips this page from then on (a device-wide preference).
class UIBentoTutorial : public engine::Behaviour {
public:
    static constexpr const char* DonNotShowAgain = "DontShowAgain";

    engine::ui::Button* gotItBtn = nullptr;
    engine::ui::Button* dontShowGain = nullptr;
    engine::GameObject* iconShow = nullptr;
    std::function<void()> action;

    // Binds the widgets of the same names (the "tutorial" part of ui/bento.json).
    void Bind(const WindowLayout& layout);

    // Shows the page, or runs `then` at once when it is not to show again.
    void OnShow(std::function<void()> then);

protected:
    void Awake() override;

private:
    void GotIt();
    void Toggle();
    static int Preference();
    static void SetPreference(int value);
};

}  // namespace catnook
