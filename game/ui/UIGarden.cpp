/*
 * Leaving the garden plays the flash that leads to AreaType::Main.
 */
#include "game/ui/UIGarden.h"

#include "game/ui/UI.h"

namespace catnook {

void UIGarden::Back() { UI::ins->PlayFlash(AreaType::Main); }

}  // namespace catnook
