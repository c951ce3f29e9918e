/*
 * Runs the window of owned items: a row of tabs chooses what the list view shows. Opening it
 * builds the tabs afresh and hides the navigation bar, and both ways of closing bring the bar
 * back. Around a placement, SetScrollValue stores the list's position and SuddenShow restores it
 * with the last tapped tab.
 */
#include "game/shop/UIMine.h"

#include <string>
#include <utility>

#include "engine/scene/AlphaGroup.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/ScrollView.h"
#include "game/ui/UI.h"
#include "game/ui/UIEditMode.h"
#include "game/ui/UIGeneral.h"
#include "game/shop/UIMineView.h"
#include "game/ui/UIPopup.h"

namespace catnook {

void UIMine::ControlNavigationBar(bool isShow) {
    if (UI::ins && UI::ins->general) UI::ins->general->ControlNavigationBar(isShow);
}

void UIMine::OnShow() {
    IPopup::OnShow();
    ControlNavigationBar(false);
    GenerateTabView(0);
}

void UIMine::OnShowBowls() {
    IPopup::OnShow();
    ControlNavigationBar(false);
    GenerateTabView(kBowlsTab);
    // Must follow GenerateTabView, because filling the list resets it to the top (1).
    view->rect->SetVerticalNormalizedPosition(0);
}

void UIMine::GenerateTabView(int startIndex) {
    tabItem->ClearItem();
    tabItems.clear();
    for (int i = 0; i < static_cast<int>(tabs.size()); ++i) {
        UITabItem& tab = tabItem->Get(*content);
        tab.OnShow(std::string(tabs[i]), [this, i] {
            // Only a tap changes curIndex; the start index passed in does not.
            curIndex = i;
            for (UITabItem* t : tabItems) t->HiddenSelectGo();
            view->OnShow(tabs[i]);
        });
        tabItems.push_back(&tab);
    }
    // at() throws on an index outside 0 to 5.
    view->OnShow(tabs.at(startIndex));
    for (int i = 0; i < static_cast<int>(tabItems.size()); ++i) {
        if (i == startIndex) tabItems[i]->ShowSelectGo();
        else tabItems[i]->HiddenSelectGo();
    }
}

void UIMine::SetScrollValue() { scrollValue = view->rect->VerticalNormalizedPosition(); }

void UIMine::SuddenShow(std::function<void()> action) {
    Object().SetActive(true);
    UI::ins->popup->OnShow([this] { OnExitNotClosePopup(); }, this);
    // Stops a fade still running, so that two do not drive the same group.
    fadeTween.Kill();
    if (group) group->SetBlocksRaycasts(true);
    fadeTween = GetWorld().Tweens().Fade(group, 1, timeFadeIn).OnComplete([action = std::move(action)] {
        if (action) action();
    });
    GetWorld().RunAtEndOfFrame([this] {
        GenerateTabView(curIndex);
        ControlNavigationBar(false);
        // The rebuild above scrolls to the top, so the saved position is applied after it.
        view->rect->SetVerticalNormalizedPosition(scrollValue);
    });
}

void UIMine::OnShowEditBowl() {
    // Type -1 stands for bowls, as in UIMineItem; 0 is the bowl's index.
    UI::ins->popup->editMode->ShowFromShop(-1, 0);
    SetScrollValue();
}

void UIMine::OnClose() {
    IPopup::OnClose();
    ControlNavigationBar(true);
}

void UIMine::OnExitNotClosePopup() {
    IPopup::OnExitNotClosePopup();
    ControlNavigationBar(true);
}

}  // namespace catnook
