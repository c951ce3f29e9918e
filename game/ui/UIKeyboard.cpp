#include "game/ui/UIKeyboard.h"

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SceneInspector.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerHitTester.h"
#include "game/ui/DefaultButton.h"
#include "game/ui/IPopup.h"
#include "game/ui/IWindow.h"
#include "game/ui/UI.h"
#include "game/ui/UIGeneral.h"
#include "game/ui/UIPopup.h"

namespace catnook {

void UIKeyboard::Update() {
    // The start scene has no interface frame: there only marked defaults answer Enter.
    const bool hasPopups = UI::ins && UI::ins->popup;
    if (hasPopups && input_.KeyPressed(engine::Key::Escape)) Escape();
    if (input_.KeyPressed(engine::Key::Enter)) Enter();
}

void UIKeyboard::Escape() {
    UIPopup& popup = *UI::ins->popup;
    // The more-hearts window opens over the popup it was asked from.
    if (IWindow* moreLoves = popup.moreLoves; moreLoves && moreLoves->isOnShow) {
        if (UI::ins->raycaster && UI::ins->raycaster->Enabled()) moreLoves->OnClose();
        return;
    }
    if (popup.isOnShow) {
        if (popup.current) Press(popup.current->EscapeButton());
        return;
    }
    if (UI::ins->general) Press(UI::ins->general->menuBtn);
}

void UIKeyboard::OnDefaultShown(DefaultButton& button) {
    std::erase(shownDefaults_, &button);
    shownDefaults_.push_back(&button);
}

void UIKeyboard::OnDefaultHidden(DefaultButton& button) { std::erase(shownDefaults_, &button); }

void UIKeyboard::Enter() {
    const UIPopup* popup = UI::ins ? UI::ins->popup : nullptr;
    if (popup && popup->moreLoves && popup->moreLoves->isOnShow) return;
    // A notice stands over the popups; one covered by another window is not pressed.
    for (auto it = shownDefaults_.rbegin(); it != shownDefaults_.rend(); ++it) {
        if (Press(&(*it)->Button())) return;
    }
    if (popup && popup->isOnShow && popup->current) Press(popup->current->EnterButton());
}

bool UIKeyboard::Press(engine::ui::Button* button) {
    if (!button || !engine::SceneInspector(GetWorld()).IsTapReachable(button->Object())) return false;
    // As a tap on the button would, the key takes the focus off the field typed in.
    GetWorld().Canvas().Focus(nullptr);
    button->Click();
    return true;
}

}  // namespace catnook
