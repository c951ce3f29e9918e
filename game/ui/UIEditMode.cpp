#include "game/ui/UIEditMode.h"

#include "game/areas/AreaHooks.h"
#include "game/areas/IController.h"

namespace catnook {

bool UIEditMode::isOnEditMode = false;
bool UIEditMode::isEditFromShop = false;
std::vector<UIEditMode::OnPutComplete> UIEditMode::onPutComplete;
std::vector<UIEditMode::OnPutComplete> UIEditMode::onPutMine;
std::vector<UIEditMode::OnPutComplete> UIEditMode::onPutCancel;

void UIEditMode::ShowFromShop(int itemType, int itemIndex) {
    IPopup::OnShow();
    onPutComplete.clear();
    onPutMine.clear();
    onPutCancel.clear();
    isEditFromShop = true;
    isOnEditMode = true;
    if (IController* c = AreaHooks::ins.Controller()) c->OnSelectItemFromShop(itemType, itemIndex);
}

void UIEditMode::ShowRenovationFromShop(int revoType, int itemIndex, IController& c) {
    IPopup::OnShow();
    onPutComplete.clear();
    onPutMine.clear();
    onPutCancel.clear();
    isEditFromShop = true;
    isOnEditMode = true;
    c.OnChangeFloorWallOnEdit(revoType, itemIndex);
}

}  // namespace catnook
