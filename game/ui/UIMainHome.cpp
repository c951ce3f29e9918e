#include "game/ui/UIMainHome.h"

#include "engine/ui/Button.h"
#include "game/ui/UI.h"
#include "game/ui/layout/WindowLayout.h"

namespace catnook {

void UIMainHome::Bind(const WindowLayout& layout) { backBtn = &layout.Bind<engine::ui::Button>("backBtn"); }

void UIMainHome::Start() {
    backBtn->AddListener([this] { Back(); });
}

void UIMainHome::Back() { UI::ins->PlayFlash(AreaType::FoodFloor); }

}  // namespace catnook
