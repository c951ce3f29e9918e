#include "game/ui/UITabItem.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/UI.h"
#include "game/ui/layout/LayoutPrefab.h"

namespace catnook {

std::unique_ptr<Prefab> UITabItem::Template(const LayoutTemplate& part) {
    return LayoutPrefab<UITabItem>(part, [](const WindowLayout& layout, UITabItem& tab) {
        tab.tabName = &layout.Bind<engine::ui::Text>("tabName");
        tab.btn = &layout.Bind<engine::ui::Button>("btn");
        tab.selectGo = &layout.BindObject("selectGo");
    });
}

void UITabItem::Awake() {
    btn->AddListener([this] {
        if (UI::ins) UI::ins->PlayAudio(ClipType::Click);
        if (onSelect) onSelect();
        ShowSelectGo();
    });
}

void UITabItem::OnShow(const std::string& tab, std::function<void()> a) {
    tabName->SetText(tab);
    onSelect = std::move(a);
}

void UITabItem::ShowSelectGo() { selectGo->SetActive(true); }

void UITabItem::HiddenSelectGo() { selectGo->SetActive(false); }

}  // namespace catnook
