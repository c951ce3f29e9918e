#include "game/shop/catbox/UIPopupBuyCat.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/pets/CatRig.h"
#include "game/ui/RigPortrait.h"
#include "game/ui/UI.h"

namespace catnook {

void UIPopupBuyCat::Awake() {
    okBtn->AddListener([this] { OnClose(); });
}

void UIPopupBuyCat::OnShow(const std::string& name, int index) {
    Object().SetActive(true);
    catName->SetText(name);
    graphic->Show(CatRig::SkinName(index));
}

void UIPopupBuyCat::OnClose() {
    if (UI::ins) UI::ins->PlayAudio(ClipType::Click);
    Object().SetActive(false);
}

}  // namespace catnook
