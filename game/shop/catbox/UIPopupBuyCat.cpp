/*
 * Shows a cat's name and portrait until OK is tapped, then hides itself and runs the accept action
 * if one was given.
 */
#include "game/shop/catbox/UIPopupBuyCat.h"

#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/pets/CatRig.h"
#include "game/ui/DefaultButton.h"
#include "game/ui/RigPortrait.h"
#include "game/ui/UI.h"
#include "game/ui/layout/WindowLayout.h"

namespace catnook {

void UIPopupBuyCat::Bind(const WindowLayout& layout, UIPopupBuyCat& popup, const engine::RigData& rig) {
    popup.catName = &layout.Bind<engine::ui::Text>("card/catName");
    popup.okBtn = &AsDefault(layout.Bind<engine::ui::Button>("okBtn"));
    popup.graphic = &RigPortrait::Create(layout.BindObject("card/graphic"), &rig, CatRig::kPortraitHeight);
}

void UIPopupBuyCat::Awake() {
    okBtn->AddListener([this] { OnClose(); });
}

void UIPopupBuyCat::OnShow(const std::string& name, int index) {
    onAccept_ = nullptr;
    Object().SetActive(true);
    catName->SetText(name);
    graphic->Show(CatRig::SkinName(index));
}

// OnShow clears onAccept_, so the action is stored after that call; the other way round it would
// be lost.
void UIPopupBuyCat::OnShowWildcat(const CatInfo& catInfo, std::function<void()> onAccept) {
    OnShow(catInfo.catName, catInfo.index);
    onAccept_ = std::move(onAccept);
}

void UIPopupBuyCat::OnClose() {
    if (UI::ins) UI::ins->PlayAudio(ClipType::Click);
    Object().SetActive(false);
    // The member is emptied before the call, so the action runs once and may show this popup again
    // without its new action being wiped.
    if (const auto accepted = std::exchange(onAccept_, nullptr)) accepted();
}

}  // namespace catnook
