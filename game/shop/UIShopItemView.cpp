/*
 * Rebuilds the shop's offer list from the catalogue and marks what the player already owns. The
 * four area methods pass their own catalogue part to ShowItems, while ShowRenovation fills the
 * list from the pattern data; both start with Clear. ClickBuyTelevision stands apart from the list
 * and works on the edit bar directly.
 */
#include "game/shop/UIShopItemView.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/ScrollView.h"
#include "game/areas/PatternData.h"
#include "game/core/GameManager.h"
#include "game/core/OwnedItems.h"
#include "game/shop/ShopPurchase.h"
#include "game/ui/UIEditMode.h"

namespace catnook {

void UIShopItemView::Clear() {
    // Both pools fill the same content object, so both are emptied whichever one is used next;
    // otherwise patterns and furniture would mix.
    itemGo->ClearItem();
    renovationGo->ClearItem();
    // The list runs left to right: its start is the left end.
    rect->StopMovement();
    rect->SetHorizontalNormalizedPosition(0);
}

template <class Data, class ItemType>
void UIShopItemView::ShowItems(AreaType area, const Data* data, const std::vector<ItemType>& types) {
    // Cleared before the null check, so an area without catalogue data shows an empty list and not
    // the previous tab's offers.
    Clear();
    if (!data) return;
    const GameManager& game = *GameManager::ins;
    for (const ItemType type : types) {
        const auto t = static_cast<size_t>(type);
        // The cast to size_t turns a negative type into a huge number, so this one test skips
        // values off either end and the remaining types are still listed.
        if (t >= data->data.size()) {
            engine::Log::Error("shop: no item type " + std::to_string(t) + " in the catalogue");
            continue;
        }
        const VisualConfig& visual = data->data[t];
        // The content check keeps items as long as icons; a shorter list must not crash the shop.
        const int count = std::min(visual.VariantCount(), static_cast<int>(visual.items.size()));
        // With a VariantCount() of 5 but only 3 items, count is 3 and i runs from 0 to 2. The same
        // i is the variant's index in OwnedItems.
        for (int i = 0; i < count; ++i) {
            const ItemInfo& info = visual.items[static_cast<size_t>(i)];
            itemGo->Get(*content).OnShow(area, visual.icons[static_cast<size_t>(i)], info.itemName, info.cost, info.scaleSizeInShop,
                          static_cast<int>(type), i, OwnedItems::Has(game, area, static_cast<int>(type), i));
        }
    }
}

void UIShopItemView::ShowLounge(const std::vector<LoungeItemType>& types) {
    ShowItems(AreaType::Main, catalogue.lounge, types);
}
void UIShopItemView::ShowGarden(const std::vector<GardenItemType>& types) {
    ShowItems(AreaType::Garden, catalogue.garden, types);
}
void UIShopItemView::ShowBedroom(const std::vector<BedroomItemType>& types) {
    ShowItems(AreaType::Bedroom, catalogue.bedroom, types);
}
void UIShopItemView::ShowRooftop(const std::vector<RooftopItemType>& types) {
    ShowItems(AreaType::Rooftop, catalogue.rooftop, types);
}

void UIShopItemView::ShowRenovation(int index) {
    Clear();
    const PatternData* patterns = index == 0 ? catalogue.floors : catalogue.walls;
    if (!patterns) return;
    const GameManager& game = *GameManager::ins;
    // The pattern data, the owned list and the type all have to follow the same split, 0 for
    // floors and anything else for walls, or the marks would belong to the other kind.
    const std::vector<int>& owned = index != 0 ? game.PlayerUnlockWalls() : game.PlayerUnlockFloors();
    const int type = index != 0 ? UIShopRenovationItem::kWall : UIShopRenovationItem::kFloor;
    const int count = std::min(patterns->Count(), static_cast<int>(patterns->infos.size()));
    for (int p = 0; p < count; ++p) {
        const PatternInfo& info = patterns->infos[static_cast<size_t>(p)];
        // A pattern's id is its position in the data: with owned patterns 0 and 2 out of three,
        // only pattern 1 keeps its buy button.
        renovationGo->Get(*content).OnShow(patterns->data[static_cast<size_t>(p)], info.patternName, info.cost, type, p,
                      std::find(owned.begin(), owned.end(), p) != owned.end());
    }
}

void UIShopItemView::ClickBuyTelevision() {
    UIEditMode* bar = ShopPurchase::EditBar();
    if (!bar) return;
    constexpr int kTiVi = static_cast<int>(LoungeItemType::TiVi);
    bar->ShowFromShop(kTiVi, 0);
    // Both outcomes take the same fixed price and differ only in the recorded state: 400 hearts
    // become 150 either way.
    const auto buy = [](ItemState state) {
        GameManager& game = *GameManager::ins;
        OwnedItems::Add(game, AreaType::Main, kTiVi, 0, state);
        game.PlayerHeart(game.PlayerHeart() - kTelevisionPrice);
    };
    bar->onPutComplete.push_back([buy] { buy(ItemState::Equipped); });
    bar->onPutMine.push_back([buy] { buy(ItemState::Unlock); });
}

}  // namespace catnook
