#pragma once

#include "engine/anim/TweenHandle.h"
#include "engine/scene/Behaviour.h"

namespace engine::ui {
class Button;
class Text;
}  // namespace engine::ui

namespace catnook {

class WindowLayout;

// The heads-up display: the heart counter that counts up or down to the new
// total, and the buttons for more hearts, the menu, the food floor and the
// lunch box.
class UIGeneral : public engine::Behaviour {
public:
    // Hours (local) in which a prepared lunch box hides its button.
    static constexpr int kBentoHiddenFrom = 8;
    static constexpr int kBentoHiddenUntil = 17;

    engine::ui::Text* loveTxt = nullptr;
    engine::ui::Button* moreLoveBtn = nullptr;
    engine::ui::Button* menuBtn = nullptr;
    engine::ui::Button* catFoodFloorBtn = nullptr;
    engine::ui::Button* bentoBtn = nullptr;
    bool isCanShowBento = false;
    bool isOnShow = false;
    // What the counter shows when no animation runs.
    int lastLove = 0;
    float timeFade = 0.5f;
    engine::TweenHandle tween;

    // Binds the fields to the widgets of the same names (ui/hud.json).
    void Bind(const WindowLayout& layout);

    // After every change of the player's hearts.
    void UpdateLove();

    void ShowMoreLoves();
    void ShowMenu();
    void ShowFoodFloor();
    void ShowBentoPopup();

    // Shows or hides the menu, food floor and (when allowed) lunch box buttons.
    void ControlNavigationBar(bool isShow);
    // Shows or hides the more-hearts button alone.
    void ShowLoves(bool isShow);
    // Whether the lunch box button may show at local hour h (0-23).
    void CheckToShowBento(int h);
    // The prepared lunch box is for tomorrow.
    bool CheckInDay() const;

protected:
    void Awake() override;
};

}  // namespace catnook
