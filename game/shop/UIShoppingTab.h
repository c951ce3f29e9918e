#pragma once

#include <array>

#include "game/ui/IPopup.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class Image;
}  // namespace engine::ui

namespace catnook {

// The shop's first page: the lounge, garden, bedroom, rooftop and cat-box
// shops. An area that is still locked shows its lock and takes no taps.
class UIShoppingTab : public IPopup {
public:
    static constexpr float kLockedAlpha = 0.4f;

    engine::ui::Button* loungeBtn = nullptr;
    engine::ui::Button* gardenBtn = nullptr;
    engine::ui::Button* bedRoomBtn = nullptr;
    engine::ui::Button* roofTopBtn = nullptr;
    engine::ui::Button* catBoxBtn = nullptr;
    // 0 garden, 1 bedroom, 2 rooftop.
    std::array<engine::GameObject*, 3> locks{};
    std::array<engine::ui::Image*, 3> ims{};

    void OnShow() override;
    void ShowLoungeShop();
    void ShowGardenShop();
    void ShowBedroomShop();
    void ShowRoofTopShop();
    void ShowBoxCatShop();
    // Back to the menu.
    void OnClose() override;
    void OnExitNotClosePopup() override;

protected:
    void Awake() override;
};

}  // namespace catnook
