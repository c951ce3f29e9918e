/*
 * Browses the box designs, and buys them or puts them to use. Two indexes are at work:
 * indexOfBento is the design being looked at, while the manager's BentoIndex is the one in use.
 * Prev and Next move only the first, and OnSelectBento copies it to the second and redraws the
 * popup's box and lid. Buying a design also puts it to use.
 */
#include "game/cooking/UIPrepareLunchBox.h"

#include <algorithm>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/cooking/FoodData.h"
#include "game/cooking/UIBento.h"
#include "game/ui/UI.h"
#include "game/ui/layout/WindowLayout.h"

namespace catnook {

void UIPrepareLunchBox::Bind(const WindowLayout& layout) {
    nextBtn = &layout.Bind<engine::ui::Button>("boxNextBtn");
    prevBtn = &layout.Bind<engine::ui::Button>("boxPrevBtn");
    icon = &layout.Bind<engine::ui::Image>("boxIcon");
    bentoName = &layout.Bind<engine::ui::Text>("bentoName");
    buyBtn = &layout.Bind<engine::ui::Button>("boxBuyBtn");
    gotItBtn = &layout.Bind<engine::ui::Button>("gotItBtn");
    costTxt = &layout.Bind<engine::ui::Text>("boxCostTxt");
}

void UIPrepareLunchBox::Awake() {
    nextBtn->AddListener([this] { Next(); });
    prevBtn->AddListener([this] { Prev(); });
    buyBtn->AddListener([this] { Buy(); });
    gotItBtn->AddListener([this] { Choose(); });
}

void UIPrepareLunchBox::OnShow() {
    Object().SetActive(true);
    indexOfBento = GameManager::ins->BentoIndex();
    ShowInUse();
    OnShowBento();
}

void UIPrepareLunchBox::ShowInUse() {
    const BentoInfo& inUse = bentoData->Get(GameManager::ins->BentoIndex());
    bentoIm->SetSprite(inUse.icon);
    bentoIm->SetNativeSize();
    napIm->SetSprite(inUse.nap_Icon);
    napIm->SetNativeSize();
    // The popup is told as well, so that its compartments can follow the design's depth.
    bento->OnChangeBentoBox(GameManager::ins->BentoIndex());
}

void UIPrepareLunchBox::OnShowBento() {
    const GameManager& game = *GameManager::ins;
    const BentoInfo& browsed = bentoData->Get(indexOfBento);
    icon->SetSprite(browsed.icon);
    bentoName->SetText(browsed.bentoName);
    const bool inUse = indexOfBento == game.BentoIndex();
    const bool bought = std::find(game.bentoOpens.begin(), game.bentoOpens.end(), indexOfBento) != game.bentoOpens.end();
    // At most one button shows: none for the design in use, gotItBtn for another one already
    // bought, buyBtn for one not bought.
    buyBtn->Object().SetActive(!inUse && !bought);
    gotItBtn->Object().SetActive(!inUse && bought);
    costTxt->SetText(std::to_string(browsed.cost));
    payment_.Open();
}

void UIPrepareLunchBox::Prev() {
    if (UI::ins) UI::ins->PlayAudio(ClipType::Click);
    const int count = static_cast<int>(bentoData->data.size());
    // The added count keeps the index from going negative: with 6 designs, going back from 0 gives
    // (0 - 1 + 6) % 6 = 5.
    indexOfBento = (indexOfBento - 1 + count) % count;
    OnShowBento();
}

void UIPrepareLunchBox::Next() {
    if (UI::ins) UI::ins->PlayAudio(ClipType::Click);
    indexOfBento = (indexOfBento + 1) % static_cast<int>(bentoData->data.size());
    OnShowBento();
}

void UIPrepareLunchBox::OnSelectBento() {
    // Set before ShowInUse, which reads the design back from the manager.
    GameManager::ins->BentoIndex(indexOfBento);
    ShowInUse();
}

void UIPrepareLunchBox::OnShowDefaults() {
    indexOfBento = GameManager::ins->BentoIndex();
    // Selecting the design already in use changes no choice; it redraws the box and lid from it.
    OnSelectBento();
}

void UIPrepareLunchBox::Choose() {
    OnSelectBento();
    gotItBtn->Object().SetActive(false);
}

void UIPrepareLunchBox::Buy() {
    const int price = bentoData->Get(indexOfBento).cost;
    if (!payment_.Take(price)) return;
    GameManager& game = *GameManager::ins;
    game.PlayerHeart(game.PlayerHeart() - price);
    game.bentoOpens.push_back(indexOfBento);
    OnSelectBento();
    // OnSelectBento does not refresh the buttons, so the buy button is hidden here. The design is
    // now in use, and neither button belongs to it.
    buyBtn->Object().SetActive(false);
}

}  // namespace catnook
