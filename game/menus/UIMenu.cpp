#include "game/menus/UIMenu.h"

#include "game/menus/UISettingPopup.h"

namespace catnook {

void UIMenu::OnShow() {
    IPopup::OnShow();
    setting->PlayMove();
}

void UIMenu::ShowNotAnim() { IPopup::OnShow(); }

}  // namespace catnook
