/*
 * Fills one shared scroll list with either cats or bowls. Opening the window or tapping a tab
 * plays a white flash, and the action given to it clears both pools, updates the tab buttons, adds
 * the entries and scrolls to the end. Both kinds of flash use flashTween_. Showing the cats also
 * collects one fade call per entry in onFade, which OnExitNotClosePopup runs when the window gives
 * way.
 */
#include "game/shop/catbox/UIBoxCatShop.h"

#include <algorithm>
#include <utility>

#include "engine/scene/AlphaGroup.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "game/core/GameManager.h"
#include "game/pets/CatBowlData.h"
#include "game/pets/CatData.h"
#include "game/ui/UI.h"
#include "game/ui/UIGeneral.h"
#include "game/ui/UIPopup.h"
#include "game/ui/WhiteFlash.h"

namespace catnook {

namespace {
void ShowNavigationBar(bool isShow) {
    if (UI::ins->general) UI::ins->general->ControlNavigationBar(isShow);
}

// Both of the window's flashes.
const FlashTimings kFlash{.fadeIn = UIBoxCatShop::kFlashIn,
                          .hold = UIBoxCatShop::kFlashHold,
                          .fadeOut = UIBoxCatShop::kFlashOut,
                          .fromAlpha = UIBoxCatShop::kFlashStartAlpha};
}  // namespace

void UIBoxCatShop::Awake() {
    IPopup::Awake();
    catBtn->AddListener([this] { PlayFlash2([this] { ShowCat(); }); });
    bowlBtn->AddListener([this] { PlayFlash2([this] { ShowBowls(); }); });
}

void UIBoxCatShop::OnShow() {
    Object().SetActive(true);
    PlayFlash([this] { ShowCat(); });
}

void UIBoxCatShop::ClearItems() {
    boxCatItem->ClearItem();
    bowlItem->ClearItem();
}

// Motion left over from a swipe is stopped first, so that it does not carry the list away from the
// end again; 1 is the far end of the horizontal range.
void UIBoxCatShop::ScrollToEnd() {
    rect->StopMovement();
    rect->SetHorizontalNormalizedPosition(1);
}

void UIBoxCatShop::ShowCat() {
    ClearItems();
    // These callbacks hold references to entries that ClearItems has just cleared, so they are
    // dropped before new ones are collected.
    onFade.clear();
    ShowUI(kCatsTab);
    if (catData) {
        for (const CatInfo& info : catData->data) {
            UIBoxCatItem& entry = boxCatItem->Get(*content);
            entry.OnShow(info);
            onFade.push_back([&entry] { entry.FadeBox(); });
        }
    }
    // After the entries are in, so the end is the end of this list.
    ScrollToEnd();
}

void UIBoxCatShop::ShowBowls() {
    ClearItems();
    ShowUI(kBowlsTab);
    if (bowlData) {
        const std::vector<int>& owned = GameManager::ins->PlayerUnlockBowl();
        for (size_t i = 0; i < bowlData->data.size(); ++i) {
            const BowlInfo& info = bowlData->data[i];
            // A bowl is identified by its position in bowlData: if the player owns {0, 2}, the
            // last argument below is true for the first and third entries.
            const int bowl = static_cast<int>(i);
            bowlItem->Get(*content).OnShow(info.icon, info, UIShopRenovationItem::kBowl, bowl,
                                           std::find(owned.begin(), owned.end(), bowl) != owned.end());
        }
    }
    ScrollToEnd();
}

// For kBowlsTab, cats is false: catSprites[0] and bowlSprites[1] are set, and only catBtn can
// still be tapped.
void UIBoxCatShop::ShowUI(int tab) {
    const bool cats = tab == kCatsTab;
    catBtnIm->SetSprite(catSprites[cats ? 1 : 0]);
    bowlBtnIm->SetSprite(bowlSprites[cats ? 0 : 1]);
    catBtn->SetInteractable(!cats);
    bowlBtn->SetInteractable(cats);
}

// Unlike a tab's flash, this one plays no click and passes the action through ShowAtWhite. The
// lambda owns the action, since it runs after this call has returned.
void UIBoxCatShop::PlayFlash(std::function<void()> action) {
    PlayWhiteFlash(flashTween_, *flashIm, Object(), kFlash,
                   [this, action = std::move(action)] { ShowAtWhite(action); });
}

void UIBoxCatShop::PlayFlash2(std::function<void()> action) {
    UI::ins->PlayAudio(ClipType::Click);
    PlayWhiteFlash(flashTween_, *flashIm, Object(), kFlash, std::move(action));
}

void UIBoxCatShop::SuddenShow() { IPopup::SuddenShow(flashIm, {}); }

void UIBoxCatShop::OnExitNotClosePopup() {
    for (const auto& fade : onFade) fade();
    IPopup::OnExitNotClosePopup();
}

void UIBoxCatShop::OnClose() {
    UI::ins->PlayAudio(ClipType::Click);
    // The first page takes the popup slot over, which fades this window out.
    if (IPopup* tab = UI::ins->popup->shoppingTab) {
        tab->OnShow();
    } else {
        // With no first page to take the slot, the window starts its own exit and then closes the
        // popup. The navigation bar comes back on both paths.
        OnExitNotClosePopup();
        UI::ins->popup->OnClose();
    }
    ShowNavigationBar(true);
}

}  // namespace catnook
