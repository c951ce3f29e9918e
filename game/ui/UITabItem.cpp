/*
 * Gives a tab its caption and action, and marks it selected when tapped.
 */
#include "game/ui/UITabItem.h"

#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/UI.h"

namespace catnook {

void UITabItem::Awake() {
    btn->AddListener([this] {
        if (UI::ins) UI::ins->PlayAudio(ClipType::Click);
        // Runs before the mark is set, so an action that clears the marks of the row does not wipe
        // this tab's own.
        if (onSelect) onSelect();
        ShowSelectGo();
    });
}

void UITabItem::OnShow(std::string tab, std::function<void()> a) {
    tabName->SetText(std::move(tab));
    onSelect = std::move(a);
}

void UITabItem::ShowSelectGo() { selectGo->SetActive(true); }

void UITabItem::HiddenSelectGo() { selectGo->SetActive(false); }

}  // namespace catnook
