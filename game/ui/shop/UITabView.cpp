/*
 * Fills the shop's tab strip and switches the item view that goes with it. GenerateAreaTabs and
 * GenerateRenovationTab clear the old tabs, add new ones through AddTab with a callback that puts
 * out the highlights and tells shopView what to list, then show the first tab's goods without
 * waiting for a click.
 */
#include "game/ui/shop/UITabView.h"

#include <stdexcept>

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/areas/PatternData.h"
#include "game/ui/UITabItem.h"
#include "game/ui/shop/UIShopItemView.h"

namespace catnook {

void UITabView::ClearTabs() {
    // The list only borrows pointers to tabs that tabViewGo handed out, so both are emptied
    // together.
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

// `show` is the UIShopItemView method for the area, which lets one body serve areas whose data and
// item types differ.
template <class Data, class Show>
void UITabView::GenerateAreaTabs(const Data* data, Show show) {
    ClearTabs();
    if (!data) return;
    for (const auto& tab : data->tabs) {
        // The callback keeps a reference into `data`, so the shop data must stay alive and its
        // tabs unmoved while these tabs can be clicked.
        AddTab(tab.tabName, [this, show, &tab] {
            HiddenSelectGos();
            (shopView->*show)(tab.types);
        });
    }
    // Without this return, front() below would be called on an empty list.
    if (data->tabs.empty()) return;
    (shopView->*show)(data->tabs.front().types);
    HiddenSelectGos();
    items.front()->ShowSelectGo();
}

void UITabView::GenerateTabView(ShopTabType type) {
    switch (type) {
        case ShopTabType::Lounge: GenerateAreaTabs(loungeShopData, &UIShopItemView::ShowLounge); break;
        case ShopTabType::Garden: GenerateAreaTabs(gardenShopData, &UIShopItemView::ShowGarden); break;
        case ShopTabType::Bedroom: GenerateAreaTabs(bedroomShopData, &UIShopItemView::ShowBedroom); break;
        case ShopTabType::Rooftop: GenerateAreaTabs(rooftopShopData, &UIShopItemView::ShowRooftop); break;
        // No tabs for this type; clearing removes those of the area shown before.
        case ShopTabType::BoxesCat: ClearTabs(); break;
        default: throw std::out_of_range("type");
    }
}

void UITabView::GenerateRenovationTab() {
    ClearTabs();
    const std::string noName;
    for (int i = 0; i < 2; ++i) {
        const PatternData* patterns = i == 0 ? floorData : wallData;
        AddTab(patterns ? patterns->dataName : noName, [this, i] {
            HiddenSelectGos();
            shopView->ShowRenovation(i);
        });
    }
    HiddenSelectGos();
    shopView->ShowRenovation(0);
}

// Highlights the tabs with this name, then lists the types of the first lounge tab that has it. A
// name not found there passes an empty list to ShowLounge.
void UITabView::OnClickTab(const std::string& tabName) {
    HiddenSelectGos();
    for (UITabItem* tab : items) {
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
