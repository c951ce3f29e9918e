#pragma once

#include <string>
#include <vector>

#include "game/common/Enums.h"

namespace catnook {

// One shop tab of an area: its caption and the item types it lists, in order.
template <class ItemType>
struct TabShopInfo {
    std::string tabName;
    std::vector<ItemType> types;
};

template <class ItemType>
struct ShopTabData {
    std::vector<TabShopInfo<ItemType>> tabs;
};

using LoungeTabShopInfo = TabShopInfo<LoungeItemType>;
using GardenTabShopInfo = TabShopInfo<GardenItemType>;
using BedroomTabShopInfo = TabShopInfo<BedroomItemType>;
using RooftopTabShopInfo = TabShopInfo<RooftopItemType>;

using LoungeShopData = ShopTabData<LoungeItemType>;
using GardenShopData = ShopTabData<GardenItemType>;
using BedroomShopData = ShopTabData<BedroomItemType>;
using RooftopShopData = ShopTabData<RooftopItemType>;

}  // namespace catnook
