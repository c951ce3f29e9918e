#include "game/menus/UIMenuPopup.h"

#include "engine/ui/Button.h"
#include "game/menus/UISettingPopup.h"
#include "game/ui/IPopup.h"
#include "game/ui/UI.h"
#include "game/ui/UIMine.h"
#include "game/ui/UIPopup.h"

namespace catnook {

void UIMenuPopup::Awake() {
    shopBtn->AddListener([] {
        UI::ins->PlayAudio(ClipType::Click);
        UI::ins->popup->shoppingTab->OnShow();
    });
    mineBtn->AddListener([] {
        UI::ins->PlayAudio(ClipType::Click);
        UI::ins->popup->mine->OnShow();
    });
    settingBtn->AddListener([this] {
        UI::ins->PlayAudio(ClipType::Click);
        setting->OnShow();
    });
}

}  // namespace catnook
