#include "game/menus/UISettingPopup.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "game/ui/UI.h"
#include "game/ui/UIEditMode.h"
#include "game/ui/UIPopup.h"

namespace catnook {

bool UISettingPopup::isOnShow = false;

UISettingPopup::~UISettingPopup() { isOnShow = false; }

void UISettingPopup::Awake() {
    moveBtn->AddListener([this] { ShowEditMode(); });
    collapseBtn->AddListener([this] { Collapse(); });
}

void UISettingPopup::SlideTo(float x) {
    moveTween.Kill();
    moveTween = GetWorld().Tweens().LocalMove(t, {x, t->LocalPosition().y}, timeMove);
}

void UISettingPopup::OnShow() {
    Object().SetActive(true);
    isOnShow = true;
    SlideTo(showX);
}

void UISettingPopup::Collapse() {
    UI::ins->PlayAudio(ClipType::Click);
    isOnShow = false;
    SlideTo(hideX);
    moveTween.OnComplete([this] { Object().SetActive(false); });
}

void UISettingPopup::PlayMove() {
    if (!isOnShow) return;
    Object().SetActive(true);
    t->SetLocalPosition({hideX, t->LocalPosition().y});
    SlideTo(showX);
}

void UISettingPopup::ShowEditMode() {
    UI::ins->PlayAudio(ClipType::Click);
    UI::ins->popup->editMode->OnShow();
}

}  // namespace catnook
