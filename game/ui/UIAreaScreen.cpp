/*
 * Wires an area screen's back button to the subclass's Back; Bind must run before Start, which
 * dereferences backBtn.
 */
#include "game/ui/UIAreaScreen.h"

#include "engine/ui/Button.h"
#include "game/ui/layout/WindowLayout.h"

namespace catnook {

void UIAreaScreen::Bind(const WindowLayout& layout) { backBtn = &layout.Bind<engine::ui::Button>("backBtn"); }

void UIAreaScreen::Start() {
    backBtn->AddListener([this] { Back(); });
}

}  // namespace catnook
