/*
 * Wires the menu's four buttons. The lounge, shop and owned-items buttons look up their targets
 * through UI::ins at each tap, so those may be set after Awake; the settings button opens the
 * panel held in setting. The buttons themselves must be set before Awake.
 */
#include "game/menus/UIMenuPopup.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "game/menus/UISettingPopup.h"
#include "game/ui/IPopup.h"
#include "game/ui/UI.h"
#include "game/ui/UIPopup.h"

namespace catnook {

void UIMenuPopup::Awake() {
    loungeBtn->AddListener([] {
        UI::ins->PlayAudio(ClipType::Click);
        UI::ins->PlayFlash(AreaType::Main);
        UI::ins->popup->menu->OnClose();
    });
    shopBtn->AddListener([] {
        UI::ins->PlayAudio(ClipType::Click);
        if (IPopup* tab = UI::ins->popup->shoppingTab) tab->OnShow();
        else engine::Log::Error("menu: no shop to open");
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
