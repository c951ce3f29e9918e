#include "game/ui/UIMainHome.h"

#include "engine/ui/Button.h"
#include "game/ui/UI.h"

namespace catnook {

void UIMainHome::Start() {
    backBtn->AddListener([this] { Back(); });
}

void UIMainHome::Back() { UI::ins->PlayFlash(AreaType::FoodFloor); }

}  // namespace catnook
