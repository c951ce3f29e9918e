#pragma once

#include <array>

#include "engine/render/SpriteLibrary.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class Image;
}  // namespace engine::ui

namespace catnook {

class UIShoppingPopup;
class UITabView;

// The header of the shop window: a single title, or (in the lounge shop)
// the two buttons that switch between furniture and renovation.
class UITopShop : public engine::Behaviour {
public:
    engine::ui::Button* itemBtn = nullptr;
    engine::ui::Button* renovationBtn = nullptr;
    engine::ui::Image* itemIm = nullptr;
    engine::ui::Image* renovationIm = nullptr;
    // [0] the selected look, [1] the unselected one.
    std::array<engine::SpriteId, 2> itemSprites{engine::kNoSprite, engine::kNoSprite};
    std::array<engine::SpriteId, 2> renovationSprites{engine::kNoSprite, engine::kNoSprite};
    engine::GameObject* oneGo = nullptr;
    engine::GameObject* twoGo = nullptr;
    UIShoppingPopup* shoppingPopup = nullptr;
    UITabView* tabView = nullptr;

    // Non-zero: the two buttons, furniture selected; zero: the single title.
    void OnShow(int index);
    void ShowItem();
    void ShowRenovation();

protected:
    void Awake() override;
};

}  // namespace catnook
