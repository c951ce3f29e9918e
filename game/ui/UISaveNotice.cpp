/*
 * Turns a write fault reported by the storage into a notice that stays until its button is tapped.
 * ShowIfUnsaved reads the fault, NoticeText words it, and OnClose hides the object. Bind comes
 * before Awake and ShowIfUnsaved, since both use the bound widgets.
 */
#include "game/ui/UISaveNotice.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/ui/DefaultButton.h"
#include "game/ui/UI.h"
#include "game/ui/layout/WindowLayout.h"

namespace catnook {

void UISaveNotice::Bind(const WindowLayout& layout) {
    noticeTxt = &layout.Bind<engine::ui::Text>("noticeTxt");
    noticeOkBtn = &AsDefault(layout.Bind<engine::ui::Button>("noticeOkBtn"));
}

void UISaveNotice::Awake() {
    noticeOkBtn->AddListener([this] {
        UI::ins->PlayAudio(ClipType::Click);
        OnClose();
    });
}

std::string UISaveNotice::NoticeText(engine::Storage::WriteFault fault) {
    using Fault = engine::Storage::WriteFault;
    // Full disk and read-only folder have their own wording; other faults share the last text.
    // None would land there too, so ShowIfUnsaved returns before asking.
    const char* why = fault == Fault::NoSpace    ? "the disk is full"
                      : fault == Fault::ReadOnly ? "the game's folder is read-only"
                                                 : "the game's folder cannot be written";
    return std::string("Progress cannot be saved this time: ") + why + ". Your old save is left as it is.";
}

void UISaveNotice::ShowIfUnsaved() {
    if (!GameManager::ins) return;
    const engine::Storage::WriteFault fault = GameManager::ins->storage().ReadOnlyFault();
    if (fault == engine::Storage::WriteFault::None) return;
    noticeTxt->SetText(NoticeText(fault));
    Object().SetActive(true);
}

void UISaveNotice::OnClose() { Object().SetActive(false); }

}  // namespace catnook
