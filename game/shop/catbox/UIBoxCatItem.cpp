/*
 * Runs one cat's entry in the cat-box shop, from the closed box to the cat itself. OnShow picks
 * the look from the player's list of cats. BuyCat takes the payment, adds the cat to that list and
 * hands the introduction to the opening box, so the entry changes its look only once the box has
 * opened. Without an opening box the introduction runs at once.
 */
#include "game/shop/catbox/UIBoxCatItem.h"

#include <algorithm>
#include <string>

#include "engine/scene/AlphaGroup.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/Config.h"
#include "game/core/GameManager.h"
#include "game/pets/CatController.h"
#include "game/pets/CatRig.h"
#include "game/shop/catbox/UIBoxCatShop.h"
#include "game/shop/catbox/UIOpenBox.h"
#include "game/shop/catbox/UIPopupBuyCat.h"
#include "game/ui/RigPortrait.h"
#include "game/ui/UI.h"
#include "game/ui/UIPopup.h"
#include "game/ui/layout/WindowLayout.h"

namespace catnook {

namespace {
constexpr float kFadeSeconds = 0.2f;
}  // namespace

void UIBoxCatItem::Bind(const WindowLayout& entry, UIBoxCatItem& item, const engine::RigData& rig) {
    item.frame = &entry.Bind<engine::ui::Image>("frame");
    item.itemName = &entry.Bind<engine::ui::Text>("itemName");
    item.buyBtn = &entry.Bind<engine::ui::Button>("buyBtn");
    item.costTxt = &entry.Bind<engine::ui::Text>("costTxt");
    item.graphic = &RigPortrait::Create(entry.BindObject("graphic"), &rig, CatRig::kPortraitHeight);
}

void UIBoxCatItem::Awake() { buyBtn->AddListener([this] { BuyCat(); }); }

void UIBoxCatItem::OnShow(const CatInfo& catInfo) {
    info = catInfo;
    // Entries are pooled and shown again with other cats, so each showing opens the guard anew.
    payment_.Open();
    if (CheckHasCat(info.index)) {
        ShowOwned();
        return;
    }
    graphic->Hide();
    frame->SetSprite(sps[0]);
    buyBtn->Object().SetActive(true);
    itemName->SetText(kBoxName);
    costTxt->SetText(std::to_string(Config::CatCost));
    isFade = false;
}

void UIBoxCatItem::ShowOwned() {
    frame->SetSprite(sps[1]);
    buyBtn->Object().SetActive(false);
    itemName->SetText(info.catName);
    graphic->Show(CatRig::SkinName(info.index));
    isFade = true;
}

// Compares catIndex over the whole list. Without a GameManager no cat counts as owned, and the
// entry shows a box.
bool UIBoxCatItem::CheckHasCat(int index) {
    if (!GameManager::ins) return false;
    const auto& cats = GameManager::ins->PlayerUnlockCat();
    return std::any_of(cats.begin(), cats.end(), [index](const PlayerCat& c) { return c.catIndex == index; });
}

void UIBoxCatItem::BuyCat() {
    GameManager* game = GameManager::ins;
    // The box stays on show while it opens: a second tap must not buy the cat again.
    if (!game || !payment_.Take(Config::CatCost)) {
        UI::ins->PlayAudio(ClipType::Click);
        return;
    }
    UI::ins->PlayAudio(ClipType::Reward);
    // PlayerHeart reads without an argument and writes with one: with 700 hearts and a cost of
    // 500, 200 are written back.
    game->PlayerHeart(game->PlayerHeart() - Config::CatCost);
    // One index is one cat: a stray of this index goes its way as its box is bought.
    const auto strayLeft = std::erase_if(game->PlayerWildCatData().data,
                                         [this](const PlayerWildCatInfo& s) { return s.catIndex == info.index; });
    if (strayLeft > 0 && CatController::ins) CatController::ins->PutCat();
    // The cat is filled in completely before it enters the list; its three play times all start
    // from the same configured value.
    PlayerCat cat;
    cat.catIndex = info.index;
    cat.state = PlayerCatState::Full;
    cat.timeCount = Config::BaseFirstTimeBuy;
    cat.game.timeCounts.assign(3, Config::BaseTimePlayMiniGameOnBuy);
    cat.game.miniGameIndexs = GameManager::DrawHouseCatMiniGames();
    game->PlayerUnlockCat().push_back(std::move(cat));
    // The local cat was moved from, so the element now in the list is passed on instead.
    if (CatController::ins) CatController::ins->PutCat(game->PlayerUnlockCat().back());
    // Set before the box opens, yet FadeBox does nothing until ShowOwned shows the portrait,
    // because OnShow hid it.
    isFade = true;
    UIBoxCatShop* shop = UIPopup::As<UIBoxCatShop>(UI::ins->popup->boxCatShop);
    // openBox keeps this until its last clip ends, long after BuyCat has returned, so the shop
    // pointer is captured by value.
    auto introduce = [this, shop] {
        if (shop && shop->buyCat) shop->buyCat->OnShow(info.catName, info.index);
        ShowOwned();
    };
    if (shop && shop->openBox) {
        shop->openBox->OnShow(introduce);
    } else {
        introduce();
    }
}

void UIBoxCatItem::FadeBox() {
    if (!isFade || !graphic->IsShown()) return;
    GetWorld().Tweens().Fade(graphic->group, 0, kFadeSeconds);
}

}  // namespace catnook
