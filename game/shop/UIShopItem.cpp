/*
 * Carries one furniture offer from its pooled list entry to the player's possessions. OnShow
 * stores the offer, OnBuy checks the payment and travels to the area, and OpenEditBar registers
 * what each outcome on the edit bar does. Hearts are taken in those handlers, not at the tap. Bind
 * has to set the widget pointers before OnShow uses them.
 */
#include "game/shop/UIShopItem.h"

#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/OwnedItems.h"
#include "game/shop/GuestChance.h"
#include "game/shop/ShopPurchase.h"
#include "game/ui/UIEditMode.h"
#include "game/ui/layout/WindowLayout.h"

namespace catnook {

void UIShopItem::Bind(const WindowLayout& entry, UIShopItem& item) {
    item.im = &entry.Bind<engine::ui::Image>("im");
    item.itemName = &entry.Bind<engine::ui::Text>("itemName");
    item.boughtGo = &entry.BindObject("boughtGo");
    item.buyBtn = &entry.Bind<engine::ui::Button>("buyBtn");
    item.costValueTxt = &entry.Bind<engine::ui::Text>("costValueTxt");
}

void UIShopItem::OnShow(AreaType area, const SpriteName& icon, const std::string& name, int cost,
                        float scaleSizeInShop, int type, int index, bool isUnlock) {
    // Checked before any change, so a refused area leaves the entry as it was.
    if (area == AreaType::FoodFloor || static_cast<int>(area) < 0 || static_cast<int>(area) >= kAreaTypeCount)
        throw std::out_of_range("area");
    // Showing the same offer again keeps the link to handlers still waiting on the edit bar;
    // another area, type or index cuts it, so an old purchase cannot mark the new offer as bought.
    if (area != area_ || type != type_ || index != index_) guard_.Release();
    payment_.Open();
    area_ = area;
    type_ = type;
    index_ = index;
    cost_ = cost;
    if (!im->SetSprite(icon)) engine::Log::Info("UIShopItem: no icon \"" + icon + "\" for " + name);
    im->SetNativeSize();
    im->Object().SetLocalScale(scaleSizeInShop);
    itemName->SetText(name);
    costValueTxt->SetText(std::to_string(cost));
    boughtGo->SetActive(isUnlock);
    buyBtn->Object().SetActive(!isUnlock);
    // Without this a reused entry would collect one listener per showing and run OnBuy several
    // times for one tap.
    buyBtn->OnClickEvent().RemoveAllListeners();
    if (!isUnlock) buyBtn->AddListener([this] { OnBuy(); });
}

void UIShopItem::OnBuy() {
    if (!ShopPurchase::CanPay(payment_, cost_)) return;
    ShopPurchase::TravelTo(area_, [this] { OpenEditBar(); });
}

void UIShopItem::ShowBought() {
    boughtGo->SetActive(true);
    buyBtn->Object().SetActive(false);
}

void UIShopItem::OpenEditBar() {
    UIEditMode* bar = ShopPurchase::EditBar();
    if (!bar) return;
    bar->ShowFromShop(type_, index_, itemName ? itemName->GetText() : std::string());
    // Copies, because the entry may already show another offer when the player decides.
    const AreaType area = area_;
    const int type = type_;
    const int index = index_;
    const int cost = cost_;
    // The purchase is the player's whatever became of this entry; only its mark needs the entry.
    const auto self = guard_.Watch();
    bar->onPutComplete.push_back([bar, self, area, type, index, cost] {
        GameManager& game = *GameManager::ins;
        OwnedItems::Add(game, area, type, index, ItemState::Equipped);
        game.PlayerHeart(game.PlayerHeart() - cost);
        if (UIShopItem* item = self.Get()) item->ShowBought();
        ShopPurchase::ReturnToShop();
        bar->GetWorld()
            .Tweens()
            .DelayedCall(kSpawnCheckDelay, [area, type, index] { CheckSpawnGuest(area, type, index); })
            .LinkTo(bar->Object());
    });
    // Kept in storage: owned, so paid as well.
    bar->onPutMine.push_back([self, area, type, index, cost] {
        // Costs the same as placing, but the item is recorded as Unlock and no guest check
        // follows: with 300 hearts and a cost of 120, 180 remain.
        GameManager& game = *GameManager::ins;
        OwnedItems::Add(game, area, type, index, ItemState::Unlock);
        game.PlayerHeart(game.PlayerHeart() - cost);
        if (UIShopItem* item = self.Get()) item->ShowBought();
    });
    bar->onPutCancel.push_back([self] {
        // Nothing was bought, so the offer must accept a tap on its button again.
        if (UIShopItem* item = self.Get()) item->payment_.Open();
        ShopPurchase::ReturnToShop();
    });
}

}  // namespace catnook
