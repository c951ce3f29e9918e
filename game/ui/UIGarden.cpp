#include "game/ui/UIGarden.h"

#include "engine/ui/Button.h"
#include "game/ui/UI.h"

namespace catnook {

void UIGarden::Start() {
    backBtn->AddListener([this] { Back(); });
}

void UIGarden::Back() { UI::ins->PlayFlash(AreaType::Main); }

}  // namespace catnook
