/*
 * Opens and closes the more-hearts window, keeping its own static flag and the interface-wide
 * UI::isOnShowUI in step with it.
 */
#include "game/ui/UIMoreLoves.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "game/ui/UI.h"
#include "game/ui/layout/WindowLayout.h"

namespace catnook {

bool UIMoreLoves::isOnShow = false;

// The flag is static and outlives the window, so one destroyed while open must not leave it set.
UIMoreLoves::~UIMoreLoves() { isOnShow = false; }

void UIMoreLoves::Bind(const WindowLayout& layout) { closeBtn = &layout.Bind<engine::ui::Button>("closeBtn"); }

void UIMoreLoves::Awake() {
    if (closeBtn) closeBtn->AddListener([this] { OnClose(); });
}

void UIMoreLoves::OnShow() {
    Object().SetActive(true);
    isOnShow = true;
    UI::isOnShowUI = true;
}

void UIMoreLoves::OnClose() {
    Object().SetActive(false);
    UI::isOnShowUI = false;
    isOnShow = false;
}

}  // namespace catnook
