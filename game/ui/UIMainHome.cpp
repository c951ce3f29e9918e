/*
 * Leaving the lounge plays the flash that leads to AreaType::FoodFloor.
 */
#include "game/ui/UIMainHome.h"

#include "game/ui/UI.h"

namespace catnook {

void UIMainHome::Back() { UI::ins->PlayFlash(AreaType::FoodFloor); }

}  // namespace catnook
