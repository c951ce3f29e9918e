/*
 * Shows a floor pattern, wall pattern or bowl as a pooled offer and sells it through the edit bar.
 * Both OnShow overloads end in Show, which stores the kind, index and price that OnBuy later
 * reads. OnBuy sends bowls to the food floor and patterns to an area where they can be tried on,
 * then the matching edit bar method registers the handlers for placing, keeping and cancelling.
 * Those handlers work on copies and reach the entry through guard_, since the entry may show
 * another offer by then.
 */
#include "game/shop/UIShopRenovationItem.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/IController.h"
#include "game/pets/CatBowlData.h"
#include "game/shop/ShopPurchase.h"
#include "game/ui/UI.h"
#include "game/ui/UIEditMode.h"
#include "game/ui/layout/WindowLayout.h"

namespace catnook {

namespace {
// The edit bar's item type for a bowl on the food floor.
constexpr int kBowlItemType = -1;
}  // namespace

void UIShopRenovationItem::Bind(const WindowLayout& entry, UIShopRenovationItem& item) {
    item.im = &entry.Bind<engine::ui::Image>("im");
    item.itemName = &entry.Bind<engine::ui::Text>("itemName");
    item.boughtGo = &entry.BindObject("boughtGo");
    item.buyBtn = &entry.Bind<engine::ui::Button>("buyBtn");
    item.costValueTxt = &entry.Bind<engine::ui::Text>("costValueTxt");
}

// Bind must have set buyBtn by now. One listener serves every later offer of this entry, because
// OnBuy reads the stored fields at the time of the tap; Show only has to switch the button on or
// off.
void UIShopRenovationItem::Awake() { buyBtn->AddListener([this] { OnBuy(); }); }

void UIShopRenovationItem::OnShow(const SpriteName& sprite, const std::string& patternName, int price, int type,
                                  int itemIndex, bool isUnlock) {
    Show(sprite, patternName, type, itemIndex, price, isUnlock);
}

void UIShopRenovationItem::OnShow(const SpriteName& sprite, const BowlInfo& bowlInfo, int type, int itemIndex,
                                  bool isUnlock) {
    Show(sprite, bowlInfo.bowlName, type, itemIndex, bowlInfo.cost, isUnlock);
}

void UIShopRenovationItem::Show(const SpriteName& sprite, const std::string& name, int type, int itemIndex, int price,
                                bool isUnlock) {
    // A change of kind or index cuts the link to handlers still waiting on the edit bar, so the
    // end of an earlier purchase cannot mark this offer. The index alone is not enough: floor 2
    // and wall 2 are different offers.
    if (type != renoType || itemIndex != index) guard_.Release();
    payment_.Open();
    renoType = type;
    index = itemIndex;
    cost = price;
    if (!im->SetSprite(sprite)) engine::Log::Info("UIShopRenovationItem: no picture \"" + sprite + "\" for " + name);
    im->SetNativeSize();
    itemName->SetText(name);
    costValueTxt->SetText(std::to_string(price));
    buyBtn->Object().SetActive(!isUnlock);
    boughtGo->SetActive(isUnlock);
}

void UIShopRenovationItem::OnBuy() {
    // Tested before CanPay, so an unknown kind is logged without touching the payment guard.
    if (renoType != kFloor && renoType != kWall && renoType != kBowl) {
        engine::Log::Error("UIShopRenovationItem: unknown kind " + std::to_string(renoType));
        return;
    }
    if (!ShopPurchase::CanPay(payment_, cost)) return;
    if (renoType == kBowl) {
        ShopPurchase::TravelTo(AreaType::FoodFloor, [this] { OpenBowlEditBar(); });
        return;
    }
    // Patterns are shared by the lounge and the bedroom: the one the player
    // is in tries it on; from anywhere else the lounge does.
    const AreaType here = GameManager::ins->areaType;
    // The controller is looked up when this runs, not at the tap: after a flash to the lounge, the
    // one of the area being left would be wrong.
    auto open = [this] {
        if (IController* controller = GameManager::ins->GetController()) {
            OpenPatternEditBar(*controller);
        } else {
            engine::Log::Error("UIShopRenovationItem: no area to try the pattern on");
        }
    };
    if (here == AreaType::Main || here == AreaType::Bedroom) {
        open();
    } else {
        UI::ins->PlayFlash(AreaType::Main, open);
    }
}

void UIShopRenovationItem::ShowBought() {
    buyBtn->Object().SetActive(false);
    boughtGo->SetActive(true);
}

void UIShopRenovationItem::OpenPatternEditBar(IController& controller) {
    UIEditMode* bar = ShopPurchase::EditBar();
    if (!bar) return;
    bar->ShowRenovationFromShop(renoType, index, controller);
    // The handlers keep this bare pointer, so the controller has to live until the last of them
    // has run.
    IController* c = &controller;
    const int type = renoType;
    const int pattern = index;
    const int price = cost;
    const auto self = guard_.Watch();
    bar->onPutComplete.push_back([self, c, type, pattern, price] {
        c->OnUnlockNewWallOrFloor(type, pattern);
        GameManager::ins->PlayerHeart(GameManager::ins->PlayerHeart() - price);
        if (UIShopRenovationItem* item = self.Get()) item->ShowBought();
        ShopPurchase::ReturnToShop();
    });
    // Paid like a placed pattern, but the controller is told to store it and the shop is not
    // reopened from here.
    bar->onPutMine.push_back([self, c, type, pattern, price] {
        c->OnPutMineFloorOrWall(type, pattern);
        GameManager::ins->PlayerHeart(GameManager::ins->PlayerHeart() - price);
        if (UIShopRenovationItem* item = self.Get()) item->ShowBought();
    });
    // The controller's cancel step is handed to ReturnToShop as its callback instead of being
    // called here. It needs only the kind, as no pattern was bought.
    bar->onPutCancel.push_back([self, c, type] {
        if (UIShopRenovationItem* item = self.Get()) item->payment_.Open();
        ShopPurchase::ReturnToShop([c, type] { c->OnCancelPutFloorOrWall(type); });
    });
}

void UIShopRenovationItem::OpenBowlEditBar() {
    UIEditMode* bar = ShopPurchase::EditBar();
    if (!bar) return;
    // The edit bar is given -1 for a bowl, not kBowl, which is 2 and only has meaning among the
    // renovation offers.
    bar->ShowFromShop(kBowlItemType, index);
    const int bowl = index;
    const int price = cost;
    // Placing and keeping share this step, as a bowl is recorded by its index alone with no state:
    // bowl 3 at 80 hearts adds 3 to the list and turns 200 hearts into 120.
    auto buy = [self = guard_.Watch(), bowl, price] {
        GameManager::ins->PlayerUnlockBowl().push_back(bowl);
        GameManager::ins->PlayerHeart(GameManager::ins->PlayerHeart() - price);
        if (UIShopRenovationItem* item = self.Get()) item->ShowBought();
    };
    bar->onPutComplete.push_back([buy] {
        buy();
        ShopPurchase::ReturnToBoxCatShop();
    });
    bar->onPutMine.push_back(buy);
    bar->onPutCancel.push_back([self = guard_.Watch()] {
        if (UIShopRenovationItem* item = self.Get()) item->payment_.Open();
        ShopPurchase::ReturnToBoxCatShop();
    });
}

}  // namespace catnook
