#pragma once

#include "engine/anim/TweenHandle.h"
#include "game/ui/IPopup.h"

namespace engine {
class GameObject;
}

namespace catnook {


// Choosing the two people again, from the settings: once paid, a banner
// thanks the player and the choice screen opens a second later. The house
// and everything in it stay as they are.
class UIReselectCharacter : public IPopup {
public:
    static constexpr int payCostReselect = 1000;
    static constexpr float kShowChoiceDelay = 1.0f;

    // Binds the popup's widgets, banner and payBtn (ui/reselect_character.json).
    void Bind(const WindowLayout& layout);

    // Opens with the banner hidden and the pay button ready.
    void OnShow() override;
    // With enough hearts: takes them (once), shows the banner, and a second
    // later closes and opens the choice screen. Without: nothing happens.
    void Pay();

    engine::GameObject* banner = nullptr;
    engine::ui::Button* payBtn = nullptr;

protected:
    void Awake() override;

private:
    engine::TweenHandle showChoice_;
};

}  // namespace catnook
