#include "game/ui/UIGarden.h"

#include "engine/ui/Button.h"
#include "game/ui/UI.h"
#include "game/ui/layout/WindowLayout.h"

namespace catnook {

void UIGarden::Bind(const WindowLayout& layout) { backBtn = &layout.Bind<engine::ui::Button>("backBtn"); }

void UIGarden::Start() {
    backBtn->AddListener([this] { Back(); });
}

void UIGarden::Back() { UI::ins->PlayFlash(AreaType::Main); }

}  // namespace catnook
