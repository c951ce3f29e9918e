/*
 * Shows how many hearts are missing and hides again through a delayed call, unless the button
 * closes it earlier and opens the more-hearts window. Bind has to run before Awake and OnShow,
 * which use the bound widgets.
 */
#include "game/ui/UIHeartsShort.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/IWindow.h"
#include "game/ui/UI.h"
#include "game/ui/UIPopup.h"
#include "game/ui/layout/WindowLayout.h"

namespace catnook {

void UIHeartsShort::Bind(const WindowLayout& layout) {
    missingTxt = &layout.Bind<engine::ui::Text>("missingTxt");
    getHeartsBtn = &layout.Bind<engine::ui::Button>("getHeartsBtn");
}

void UIHeartsShort::Awake() {
    getHeartsBtn->AddListener([this] { ShowMoreHearts(); });
}

std::string UIHeartsShort::MissingText(int missing) {
    // 1 gives "1 more heart needed"; any other number, 0 included, takes the plural.
    return std::to_string(missing) + (missing == 1 ? " more heart needed" : " more hearts needed");
}

void UIHeartsShort::OnShow(int missing) {
    missingTxt->SetText(MissingText(missing));
    Object().SetActive(true);
    // Without this, the timer of an earlier call would close the line too soon.
    hideTween_.Kill();
    hideTween_ = GetWorld().Tweens().DelayedCall(kShowSeconds, [this] { OnClose(); }).LinkTo(Object());
}

void UIHeartsShort::OnClose() {
    hideTween_.Kill();
    Object().SetActive(false);
}

void UIHeartsShort::ShowMoreHearts() {
    UI::ins->PlayAudio(ClipType::Click);
    OnClose();
    if (UI::ins->popup->moreLoves) UI::ins->popup->moreLoves->OnShow();
}

}  // namespace catnook
