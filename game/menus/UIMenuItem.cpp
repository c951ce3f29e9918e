/*
 * Ties one menu button to one area. OnShow works out isUnlock, and OnClick acts on that stored
 * value, so the unlock popup is given OnShow as its callback to refresh the button.
 */
#include "game/menus/UIMenuItem.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/GameManager.h"
#include "game/menus/UIMenu.h"
#include "game/ui/UI.h"
#include "game/ui/UIPopup.h"
#include "game/ui/UIUnlockArea.h"

namespace catnook {

void UIMenuItem::Awake() {
    btn->AddListener([this] { OnClick(); });
}

void UIMenuItem::OnShow() {
    GameManager* game = GameManager::ins;
    if (!game) return;
    const auto index = static_cast<size_t>(areaType);
    // The area's enum value is its index in Areas(); an area beyond the end of the list counts as
    // locked.
    isUnlock = index < game->Areas().size() && game->Areas()[index].state == AreaState::Unlock;
    lockGo->SetActive(!isUnlock);
    im->SetAlpha(isUnlock ? 1.0f : kLockedAlpha);
}

void UIMenuItem::OnClick() {
    UI::ins->PlayAudio(ClipType::Click);
    if (isUnlock) {
        UI::ins->popup->menu->OnClose();
        UI::ins->PlayFlash(areaType);
        return;
    }
    UIPopup::As<UIMenu>(UI::ins->popup->menu)->unlockAreaPopup->OnShow(areaType, [this] { OnShow(); });
}

}  // namespace catnook
