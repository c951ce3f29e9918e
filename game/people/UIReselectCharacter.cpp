/*
 * Sells a new choice of the two people for hearts. Pay takes the price, swaps the button for the
 * banner and starts a delayed call, which closes this popup and opens the choice window.
 */
#include "game/people/UIReselectCharacter.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "game/core/GameManager.h"
#include "game/people/UIChooseCharacter.h"
#include "game/ui/UI.h"
#include "game/ui/UIPopup.h"
#include "game/ui/layout/WindowLayout.h"

namespace catnook {

void UIReselectCharacter::Bind(const WindowLayout& layout) {
    IPopup::Bind(layout);
    banner = &layout.BindObject("banner");
    payBtn = &layout.Bind<engine::ui::Button>("payBtn");
    defaultBtn = payBtn;
}

void UIReselectCharacter::Awake() {
    IPopup::Awake();
    payBtn->AddListener([this] { Pay(); });
}

void UIReselectCharacter::OnShow() {
    // Stops a call still waiting from an earlier payment, which would otherwise close the popup
    // just reopened.
    showChoice_.Kill();
    banner->SetActive(false);
    payBtn->Object().SetActive(true);
    payBtn->SetInteractable(true);
    IPopup::OnShow();
}

void UIReselectCharacter::Pay() {
    UI::ins->PlayAudio(ClipType::Click);
    GameManager* game = GameManager::ins;
    // A second tap while the banner shows must not pay again.
    if (!game || !payBtn->Interactable() || game->PlayerHeart() < payCostReselect) return;
    // The price is a minimum as well: 999 hearts were turned away above, while 1000 pay and leave
    // 0.
    game->PlayerHeart(game->PlayerHeart() - payCostReselect);
    payBtn->SetInteractable(false);
    payBtn->Object().SetActive(false);
    banner->SetActive(true);
    showChoice_ = GetWorld().Tweens().DelayedCall(kShowChoiceDelay, [this] {
        // The popup is closed and hidden first, so the choice window opens with it out of the way.
        UI::ins->popup->OnClose();
        Object().SetActive(false);
        if (UIChooseCharacter::ins) UIChooseCharacter::ins->OnShow();
    });
}

}  // namespace catnook
