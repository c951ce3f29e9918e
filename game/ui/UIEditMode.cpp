#include "game/ui/UIEditMode.h"

#include "game/areas/AreaHooks.h"
#include "game/areas/IController.h"
#include "game/common/Extension.h"

namespace catnook {

UIEditMode* UIEditMode::ins = nullptr;
bool UIEditMode::isOnEditMode = false;
bool UIEditMode::isEditFromShop = false;
std::vector<UIEditMode::OnPutComplete> UIEditMode::onPutComplete;
std::vector<UIEditMode::OnPutComplete> UIEditMode::onPutMine;
std::vector<UIEditMode::OnPutComplete> UIEditMode::onPutCancel;

UIEditMode::~UIEditMode() {
    if (ins == this) ins = nullptr;
}

void UIEditMode::OnStart() { ins = this; }

void UIEditMode::OpenForPlacement() {
    IPopup::OnShow();
    onPutComplete.clear();
    onPutMine.clear();
    onPutCancel.clear();
    isEditFromShop = true;
    isOnEditMode = true;
}

void UIEditMode::ShowFromShop(int itemType, int itemIndex) {
    OpenForPlacement();
    if (IController* c = AreaHooks::ins.Controller()) c->OnSelectItemFromShop(itemType, itemIndex);
}

void UIEditMode::ShowRenovationFromShop(int revoType, int itemIndex, IController& c) {
    OpenForPlacement();
    c.OnChangeFloorWallOnEdit(revoType, itemIndex);
}

void UIEditMode::OnCompleteEdit() {
    Extension::Hide(hasMoveMine);
    Extension::Hide(hasntMoveMine);
}

void UIEditMode::OnCompletePut() {
    Extension::Hide(hasntMoveMine);
    Extension::Show(hasMoveMine);
}

}  // namespace catnook
