/*
 * Takes the player from the food floor to the main area behind a white flash, unless something
 * else is going on.
 */
#include "game/ui/UIFoodFloor.h"

#include "engine/scene/GameObject.h"
#include "game/core/GameManager.h"
#include "game/ui/IPopup.h"
#include "game/ui/UI.h"
#include "game/ui/UIPopup.h"

namespace catnook {

void UIFoodFloor::Back() {
    const bool onTutorial = GameManager::ins && GameManager::ins->IsOnTutorial;
    // The interface and its popup registry must exist by the first tap; catFoodPop may be null.
    const IPopup* catFoodPop = UI::ins->popup->catFoodPop;
    const bool catFoodOpen = catFoodPop && catFoodPop->Object().ActiveInHierarchy();
    if (onTutorial || catFoodOpen || UI::ins->isOnShowUI) return;
    UI::ins->PlayAudio(ClipType::Click);
    UI::ins->PlayFlash(AreaType::Main);
}

}  // namespace catnook
