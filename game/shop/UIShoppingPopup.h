#pragma once

#include <functional>

#include "game/common/Enums.h"
#include "game/ui/IPopup.h"

namespace engine::ui {
class Image;
}

namespace catnook {

class UIShopItemView;
class UITabView;
class UITopShop;

// The shop of one area: the header, the tab row and the offers. It opens
// behind its own white flash, fades away while the edit bar places a
// purchase and comes back behind the flash when the placement ends.
class UIShoppingPopup : public IPopup {
public:
    static constexpr float kFlashStartAlpha = 0.5f;
    static constexpr float kFlashIn = 0.25f;
    static constexpr float kFlashHold = 0.25f;
    static constexpr float kFlashOut = 0.3f;

    UIShopItemView* shopView = nullptr;
    UITabView* tabView = nullptr;
    ShopTabType type = ShopTabType::Lounge;
    UITopShop* topShop = nullptr;
    engine::ui::Image* flashIm = nullptr;

    // The shop of `type`. std::out_of_range ("type") for a value outside ShopTabType.
    void OnShow(ShopTabType shopType);
    void OnShow() override;
    // Builds the tabs and offers of the shown type.
    void ShowData();
    // Back after a placement; the lists keep their marks. `action` runs at full white.
    void SuddenShow(std::function<void()> action = {});
    // Back to the shop tab.
    void OnClose() override;

private:
    engine::TweenHandle flashTween_;
};

}  // namespace catnook
