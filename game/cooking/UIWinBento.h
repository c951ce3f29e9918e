#pragma once

#include <functional>

#include "engine/scene/Behaviour.h"
#include "game/common/Enums.h"

namespace engine::ui {
class Button;
class Image;
}  // namespace engine::ui

namespace catnook {

struct FoodData;
class WindowLayout;

// A cooking game was won: the dish cooked, and the button that takes it to
// the lunch box.
class UIWinBento : public engine::Behaviour {
public:
    engine::ui::Image* icon = nullptr;
    engine::ui::Button* collectBtn = nullptr;
    // Set in the scene: the dishes' pictures, and what collecting does with
    // the dish (the lunch box puts it in the box and among the owned dishes).
    const FoodData* foodData = nullptr;
    std::function<void()> onCollect;

    // Binds icon and collectBtn (ui/bento_win.json).
    void Bind(const WindowLayout& layout);

    // Shows the dish's picture at its own size.
    void OnShow(FoodType type, int foodIndex);
    // The dish goes into the box; the game closes and the house comes back.
    void Collect();

protected:
    void Awake() override;
};

// A cooking game was lost: no dish, and the hearts stay spent.
class UILoseBento : public engine::Behaviour {
public:
    engine::ui::Button* closeBtn = nullptr;

    // Binds closeBtn (ui/bento_lose.json).
    void Bind(const WindowLayout& layout);

    void OnShow();
    // The game closes and the house comes back.
    void OnClose();

protected:
    void Awake() override;
};

}  // namespace catnook
