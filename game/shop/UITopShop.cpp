/*
 * Switches the shop header between a single title and two buttons; each button repaints both and
 * calls shoppingPopup or tabView for the matching content.
 */
#include "game/shop/UITopShop.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/ui/UI.h"
#include "game/shop/UIShoppingPopup.h"
#include "game/shop/UITabView.h"

namespace catnook {

void UITopShop::Awake() {
    itemBtn->AddListener([this] {
        ShowItem();
        UI::ins->PlayAudio(ClipType::Click);
    });
    renovationBtn->AddListener([this] { ShowRenovation(); });
}

void UITopShop::OnShow(int index) {
    oneGo->SetActive(index == 0);
    twoGo->SetActive(index != 0);
    if (index != 0) ShowItem();
}

// Plays no sound itself, because OnShow also calls it without a tap; the click belongs to the
// button's listener.
void UITopShop::ShowItem() {
    itemIm->SetSprite(itemSprites[0]);
    itemIm->SetNativeSize();
    renovationIm->SetSprite(renovationSprites[1]);
    renovationIm->SetNativeSize();
    shoppingPopup->ShowData();
}

void UITopShop::ShowRenovation() {
    UI::ins->PlayAudio(ClipType::Click);
    itemIm->SetSprite(itemSprites[1]);
    renovationIm->SetSprite(renovationSprites[0]);
    tabView->GenerateRenovationTab();
}

}  // namespace catnook
