#include "game/ui/UIFoodFloor.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "game/core/GameManager.h"
#include "game/ui/IPopup.h"
#include "game/pets/UICatFoodPopup.h"
#include "game/ui/UI.h"
#include "game/ui/UIPopup.h"
#include "game/ui/layout/WindowLayout.h"

namespace catnook {

void UIFoodFloor::Bind(const WindowLayout& layout) { backBtn = &layout.Bind<engine::ui::Button>("backBtn"); }

void UIFoodFloor::Start() {
    backBtn->AddListener([this] { Back(); });
}

void UIFoodFloor::Back() {
    const bool onTutorial = GameManager::ins && GameManager::ins->IsOnTutorial;
    const IPopup* catFoodPop = UI::ins->popup->catFoodPop;
    const bool catFoodOpen = catFoodPop && catFoodPop->Object().ActiveInHierarchy();
    if (onTutorial || catFoodOpen || UI::isOnShowUI) return;
    UI::ins->PlayAudio(ClipType::Click);
    UI::ins->PlayFlash(AreaType::Main);
}

}  // namespace catnook
