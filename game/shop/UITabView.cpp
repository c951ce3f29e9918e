/*
 * Builds the shop window's tab row and tells the offer list what to show. GenerateTabView picks an
 * area's data and the matching list method, and GenerateAreaTabs turns them into tabs whose
 * callbacks move the mark and refill the list. The items vector mirrors the row in order, so its
 * front is the first tab.
 */
#include "game/shop/UITabView.h"

#include <stdexcept>

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/areas/PatternData.h"
#include "game/ui/UITabItem.h"
#include "game/shop/UIShopItemView.h"

namespace catnook {

void UITabView::ClearTabs() {
    // The vector holds plain pointers to pooled tabs, so it is emptied together with the pool; a
    // leftover pointer would let HiddenSelectGos change a tab no longer in the row.
    items.clear();
    tabViewGo->ClearItem();
}

void UITabView::HiddenSelectGos() {
    for (UITabItem* tab : items) tab->HiddenSelectGo();
}

UITabItem* UITabView::AddTab(const std::string& tabName, std::function<void()> onSelect) {
    UITabItem* tab = &tabViewGo->Get(*content);
    tab->OnShow(tabName, std::move(onSelect));
    items.push_back(tab);
    return tab;
}

template <class Data, class Show>
void UITabView::GenerateAreaTabs(const Data* data, Show show) {
    ClearTabs();
    if (!data) return;
    for (const auto& tab : data->tabs) {
        // The callback keeps a reference into data->tabs, so that data must stay alive and
        // unchanged while the row is shown.
        AddTab(tab.tabName, [this, show, &tab] {
            HiddenSelectGos();
            show(*shopView, tab.types);
        });
    }
    // Calling front() on an empty vector is undefined, so an area without tabs ends here with an
    // empty row and the offer list untouched.
    if (data->tabs.empty()) return;
    show(*shopView, data->tabs.front().types);
    HiddenSelectGos();
    items.front()->ShowSelectGo();
}

void UITabView::GenerateTabView(ShopTabType type) {
    // Plain calls, not member-function pointers: at -O0 with UBSan's vptr
    // check, g++ 12 miscompiles a member-pointer call on a member reached
    // through a lambda's captured this (the object comes from a stale register).
    switch (type) {
        case ShopTabType::Lounge:
            GenerateAreaTabs(loungeShopData, [](UIShopItemView& view, const auto& types) { view.ShowLounge(types); });
            break;
        case ShopTabType::Garden:
            GenerateAreaTabs(gardenShopData, [](UIShopItemView& view, const auto& types) { view.ShowGarden(types); });
            break;
        case ShopTabType::Bedroom:
            GenerateAreaTabs(bedroomShopData, [](UIShopItemView& view, const auto& types) { view.ShowBedroom(types); });
            break;
        case ShopTabType::Rooftop:
            GenerateAreaTabs(rooftopShopData, [](UIShopItemView& view, const auto& types) { view.ShowRooftop(types); });
            break;
        case ShopTabType::BoxesCat: ClearTabs(); break;
        default: throw std::out_of_range("type");
    }
}

void UITabView::GenerateRenovationTab() {
    ClearTabs();
    const std::string noName;
    for (int i = 0; i < 2; ++i) {
        const PatternData* patterns = i == 0 ? floorData : wallData;
        // Captures i by value, as the loop variable is gone when the tab is tapped; 0 lists the
        // floors and 1 the walls.
        AddTab(patterns ? patterns->dataName : noName, [this, i] {
            HiddenSelectGos();
            shopView->ShowRenovation(i);
        });
    }
    HiddenSelectGos();
    shopView->ShowRenovation(0);
}

void UITabView::OnClickTab(const std::string& tabName) {
    HiddenSelectGos();
    for (UITabItem* tab : items) {
        // Every tab with this caption is marked, while the loop below stops at the first lounge
        // tab of that name: two tabs sharing a caption are both marked, but only the first one's
        // types are listed.
        if (tab->tabName->GetText() == tabName) tab->ShowSelectGo();
    }
    std::vector<LoungeItemType> types;
    if (loungeShopData) {
        for (const auto& tab : loungeShopData->tabs) {
            if (tab.tabName == tabName) {
                types = tab.types;
                break;
            }
        }
    }
    shopView->ShowLounge(types);
}

}  // namespace catnook
