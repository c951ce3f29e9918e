/*
 * Tracks the one registered popup and fades the dim panel in with the first and out after the
 * last. OnShow swaps popups by running the stored close function of the old one before keeping the
 * new one's.
 */
#include "game/ui/UIPopup.h"

#include <initializer_list>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "game/ui/IPopup.h"
#include "game/ui/IWindow.h"
#include "game/ui/UI.h"
#include "game/ui/UIEditMode.h"
#include "game/ui/layout/WindowLayout.h"

namespace catnook {

void UIPopup::Bind(const WindowLayout& layout) { panel = &layout.Bind<engine::ui::Image>("panel"); }

void UIPopup::OnShow(std::function<void()> close, IPopup* shown) {
    Object().SetActive(true);
    if (isOnShow) {
        // The panel is already dim, so it is not faded again; only the old popup goes.
        if (closeCachePopup) closeCachePopup();
    } else {
        isOnShow = true;
        fadeTween.Kill();
        panel->SetAlpha(0);
        fadeTween = GetWorld().Tweens().Fade(panel, kPanelAlpha, timeFade);
    }
    closeCachePopup = std::move(close);
    current = shown;
    if (UI::ins) UI::ins->isOnShowUI = true;
}

void UIPopup::OnClose() {
    if (UI::ins) UI::ins->isOnShowUI = false;
    isOnShow = false;
    current = nullptr;
    // Stops a fade-in still running; the object is switched off only once the panel has faded out.
    fadeTween.Kill();
    fadeTween = GetWorld().Tweens().Fade(panel, 0, timeFade).OnComplete([this] { Object().SetActive(false); });
}

void UIPopup::HiddenOnStart() {
    // Empty slots are skipped; moreLoves is an IWindow, not an IPopup, so it is handled apart.
    for (IPopup* p : std::initializer_list<IPopup*>{menu, bento, editMode, catFoodPop, shoppingPopup, shoppingTab,
                                                    mine, boxCatShop, selectMinigame, reselectCharacter, backups}) {
        if (p) p->Object().SetActive(false);
    }
    if (moreLoves) moreLoves->Object().SetActive(false);
    Object().SetActive(false);
}

}  // namespace catnook
