#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "game/areas/ShopTabData.h"
#include "game/common/Enums.h"
#include "game/ui/UITabItem.h"
#include "game/ui/layout/LayoutPool.h"

namespace engine {
class GameObject;
}

namespace catnook {

class UIShopItemView;
struct CatBowlData;
struct PatternData;

// The row of tabs of the shop window: an area's tabs, each showing its item
// types in the offer list, or the floor and wall tabs of the renovation page.
class UITabView : public engine::Behaviour {
public:
    std::unique_ptr<LayoutPool<UITabItem>> tabViewGo;
    engine::GameObject* content = nullptr;
    UIShopItemView* shopView = nullptr;
    const LoungeShopData* loungeShopData = nullptr;
    const GardenShopData* gardenShopData = nullptr;
    const BedroomShopData* bedroomShopData = nullptr;
    const RooftopShopData* rooftopShopData = nullptr;
    const CatBowlData* bowlData = nullptr;
    const PatternData* floorData = nullptr;
    const PatternData* wallData = nullptr;
    std::vector<UITabItem*> items;

    // The area's tabs, the first one selected; nothing for BoxesCat.
    // std::out_of_range ("type") for a value outside ShopTabType.
    void GenerateTabView(ShopTabType type);
    // Floors and walls; the floors are listed, no tab marked yet.
    void GenerateRenovationTab();
    // Marks the tab with this caption and lists the lounge tab of that name
    // (an empty list when there is none).
    void OnClickTab(const std::string& tabName);

private:
    // show(view, types) lists a tab's item types in the offer list.
    template <class Data, class Show>
    void GenerateAreaTabs(const Data* data, Show show);
    void HiddenSelectGos();
    // A fresh row: every tab back in the pool.
    void ClearTabs();
    UITabItem* AddTab(const std::string& tabName, std::function<void()> onSelect);
};

}  // namespace catnook
