/*
 * Fades popups in and out and keeps the stack of child windows opened over them. Showing registers
 * the popup with the shared registry together with a callback that fades it out when the registry
 * sends it away. While children are open the popup itself is faded out and takes no taps; it
 * returns when the last one closes. One tween handle carries every fade, so a new fade replaces
 * the old.
 */
#include "game/ui/IPopup.h"

#include <algorithm>

#include "engine/scene/AlphaGroup.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/ui/IWindow.h"
#include "game/ui/UI.h"
#include "game/ui/UIGeneral.h"
#include "game/ui/UIPopup.h"
#include "game/ui/WhiteFlash.h"
#include "game/ui/layout/WindowLayout.h"

namespace catnook {

void IPopup::Bind(const WindowLayout& layout) {
    group = &layout.Bind<engine::AlphaGroup>(layout.Root().Name());
    closeBtn = &layout.Bind<engine::ui::Button>("closeBtn");
}

void IPopup::Awake() {
    if (closeBtn) closeBtn->AddListener([this] { OnClose(); });
}

// UI::ins and its popup registry must exist by now; both are used without a check.
void IPopup::OnShow() {
    Object().SetActive(true);
    if (IWindow* moreLoves = UI::ins->popup->moreLoves; moreLoves && moreLoves->isOnShow) moreLoves->OnClose();
    UI::ins->popup->OnShow([this] { OnExitNotClosePopup(); }, this);
    // Registering again while shown started our own fade-out: this one replaces it.
    CloseChildren();
    FadeGroup(true, timeFadeIn);
}

void IPopup::OnClose() {
    UI::ins->PlayAudio(ClipType::Click);
    CloseChildren();
    UI::ins->popup->OnClose();
    Object().SetActive(false);
}

void IPopup::OnExitNotClosePopup() {
    CloseChildren();
    FadeGroup(false, timeFadeOut);
    // Attached to the fade itself, so killing that fade to show the popup again also drops the
    // switch-off.
    fadeTween.OnComplete([this] { Object().SetActive(false); });
}

void IPopup::FadeGroup(bool shown, float seconds) {
    fadeTween.Kill();
    // Switched at the start of the fade, so a popup on its way out stops taking taps while still
    // visible.
    if (group) group->SetBlocksRaycasts(shown);
    fadeTween = GetWorld().Tweens().Fade(group, shown ? 1.0f : 0.0f, seconds);
}

void IPopup::ShowChild(engine::GameObject& child, engine::ui::Button* childClose) {
    // Over a popup that is not on show the window stands alone.
    if (!Object().ActiveInHierarchy()) {
        child.SetActive(true);
        return;
    }
    // A child shown again moves to the end of the list, so the back is the window opened last.
    const auto known = std::find_if(children_.begin(), children_.end(), [&](const Child& c) { return c.object == &child; });
    if (known != children_.end()) children_.erase(known);
    children_.push_back({&child, childClose});
    child.SetActive(true);
    FadeGroup(false, timeFadeOut);
}

void IPopup::OnChildClosed(engine::GameObject& child) {
    // Not ours any more: the popup went, and its children with it.
    if (std::erase_if(children_, [&](const Child& c) { return c.object == &child; }) == 0) return;
    // With two children open, closing one leaves the popup faded; closing the second brings it
    // back.
    if (children_.empty()) FadeGroup(true, timeFadeIn);
}

void IPopup::CloseChildren() {
    // The list is emptied before any child is switched off. If that leads to OnChildClosed, the
    // child is no longer found there and no fade-in starts.
    const std::vector<Child> open = std::move(children_);
    children_.clear();
    for (const Child& child : open) child.object->SetActive(false);
}

// Escape goes to the newest child, and to the popup's own close button only when none is open.
engine::ui::Button* IPopup::EscapeButton() const { return children_.empty() ? closeBtn : children_.back().closeBtn; }

// The popup's default must not be pressed while a child covers it.
engine::ui::Button* IPopup::EnterButton() const { return children_.empty() ? defaultBtn : nullptr; }

void IPopup::SuddenShow(engine::ui::Image* flashIm, std::function<void()> work) {
    // A fade-out still running (the placement ended quickly) must not hide us again.
    fadeTween.Kill();
    Object().SetActive(true);
    PlayWhiteFlash(suddenFlashTween_, *flashIm, Object(),
                   {.fadeIn = kSuddenFlashIn, .hold = kSuddenFlashHold, .fadeOut = kSuddenFlashOut, .fromAlpha = {}},
                   [this, work = std::move(work)] { ShowAtWhite(work); });
}

// The part of SuddenShow that runs under full white: the popup takes its place in the registry and
// appears at once, with no fade of its own.
void IPopup::ShowAtWhite(const std::function<void()>& work) {
    if (UI::ins->general) UI::ins->general->ControlNavigationBar(false);
    UI::ins->popup->OnShow([this] { OnExitNotClosePopup(); }, this);
    // Registering may have started this popup's own fade-out, which would undo the alpha set
    // below.
    fadeTween.Kill();
    if (group) {
        group->SetBlocksRaycasts(true);
        group->SetAlpha(1);
    }
    // Runs last, when the popup is already registered and fully opaque.
    if (work) work();
}

}  // namespace catnook
