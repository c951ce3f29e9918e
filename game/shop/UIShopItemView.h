#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "game/common/Enums.h"
#include "game/shop/ShopCatalogue.h"
#include "game/shop/UIShopItem.h"
#include "game/shop/UIShopRenovationItem.h"
#include "game/ui/layout/LayoutPool.h"

namespace engine {
class GameObject;
}
namespace engine::ui {
class ScrollView;
}

namespace catnook {

// The scrolling list of offers of the shop window: the furniture of one
// tab, or the floor or wall patterns. Every call rebuilds the list from the
// catalogue and the player's possessions, scrolled back to its start.
class UIShopItemView : public engine::Behaviour {
public:
    std::unique_ptr<LayoutPool<UIShopItem>> itemGo;
    std::unique_ptr<LayoutPool<UIShopRenovationItem>> renovationGo;
    engine::GameObject* content = nullptr;
    engine::ui::ScrollView* rect = nullptr;
    // The offers' catalogue (the bowls are not listed here).
    ShopCatalogue catalogue;

    // Every variant of each type, in the order given.
    void ShowLounge(const std::vector<LoungeItemType>& types);
    void ShowGarden(const std::vector<GardenItemType>& types);
    void ShowBedroom(const std::vector<BedroomItemType>& types);
    void ShowRooftop(const std::vector<RooftopItemType>& types);
    // Floor patterns for 0, wall patterns otherwise.
    void ShowRenovation(int index);

    // The first run's television: always this price, whatever the offer's.
    static constexpr int kTelevisionPrice = 250;
    // The first run places the first television: the edit bar opens for it,
    // and confirming adds it to the lounge as placed for kTelevisionPrice
    // hearts (no balance check: the greeting's hearts pay for it); keeping it
    // in storage pays the same; cancelling costs nothing.
    void ClickBuyTelevision();

private:
    template <class Data, class ItemType>
    void ShowItems(AreaType area, const Data* data, const std::vector<ItemType>& types);
    // Returns every offer to the pool and scrolls to the start.
    void Clear();
};

}  // namespace catnook
