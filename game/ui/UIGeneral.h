#pragma once

#include <optional>
#include <vector>

#include "engine/anim/TweenHandle.h"
#include "engine/core/Rect.h"
#include "engine/core/Vec2.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine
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
    // One swing of the heart counter's shake; six make the whole shake.
    static constexpr float kShakeStep = 0.05f;
    // Where the display's controls cover the house now, in world units
    // (none while the display is hidden).
    std::vector<engine::Rect> RegionsInWorld() const;

    engine::ui::Text* loveTxt = nullptr;
    // The counter's whole plate, shaken when hearts are missing.
    engine::GameObject* heartCounter = nullptr;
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
    // A short shake of the heart counter: something cost more hearts than the player has.
    void ShakeLove();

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

private:
    engine::TweenHandle shakeTween_;
    // Where the counter rests; the shake always ends there.
    std::optional<engine::Vec2> heartCounterHome_;
};

}  // namespace catnook
