#pragma once

#include <array>
#include <functional>

#include "engine/render/SpriteLibrary.h"
#include "engine/scene/Behaviour.h"
#include "game/common/Enums.h"
#include "game/ui/PaymentGuard.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class Button;
class Image;
class Text;
}  // namespace engine::ui

namespace catnook {

class IPopup;
class WindowLayout;

// The window that sells a locked area for hearts.
class UIUnlockArea : public engine::Behaviour {
public:
    engine::ui::Button* buyBtn = nullptr;
    engine::ui::Button* closeBtn = nullptr;
    engine::GameObject* comingSoonGo = nullptr;
    engine::ui::Text* priceTxt = nullptr;
    engine::ui::Image* areaIm = nullptr;
    // The pictures of the garden, the rooftop and the bedroom, in that order.
    // The window it opens over (the menu): covered while this one shows,
    // and closing this one too. Set by whoever builds the menu.
    IPopup* parent = nullptr;
    std::array<engine::SpriteId, 3> sprites{engine::kNoSprite, engine::kNoSprite, engine::kNoSprite};

    // Binds the widgets of the same names (ui/unlock_area.json); `sprites` are wired apart.
    void Bind(const WindowLayout& layout);

    // Hearts an area costs; std::out_of_range ("type") for an area that is not for sale.
    static int Price(AreaType type);

    // Shows the offer for `type`; callBack runs after a purchase.
    // std::out_of_range ("type") for an area that is not for sale.
    void OnShow(AreaType type, std::function<void()> callBack);
    // Buys when the player has the hearts; otherwise only clicks.
    void BuyArea();
    void Close();

protected:
    void Awake() override;

private:
    AreaType type_ = AreaType::Garden;
    int price_ = 0;
    // One purchase per showing.
    PaymentGuard payment_;
    std::function<void()> callBack_;
};

}  // namespace catnook
