/*
 * Shows help dialogs one at a time and remembers which one is up. A dialog is created under the
 * parent, placed below the flash and started; its completion frees the slot before passing control
 * on. The first-time path adds a delay and the saved flag around the same Show.
 */
#include "game/tutorial/TutorialDialogs.h"

#include <stdexcept>
#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "game/core/GameManager.h"
#include "game/tutorial/UIDialogTutorial.h"
#include "game/ui/UI.h"

namespace catnook {

TutorialDialogs::TutorialDialogs(const LayoutTemplate& layout, const DialogData& dialogs, const HumanData& people,
                                 engine::GameObject& parent)
    : layout_(layout), dialogs_(dialogs), people_(people), parent_(parent) {}

UIDialogTutorial* TutorialDialogs::Current() const { return current_; }

// A pointer to member lets one lookup serve both the later test of the flag and its later setting.
bool TutorialCheck::*TutorialDialogs::Flag(DialogType type) {
    switch (type) {
        case DialogType::Bedroom: return &TutorialCheck::isTutBedroom;
        case DialogType::Garden: return &TutorialCheck::isTutGarden;
        case DialogType::Rooftop: return &TutorialCheck::isTutRooftop;
        case DialogType::Bento: return &TutorialCheck::isTutBento;
    }
    throw std::out_of_range("dialogType");
}

UIDialogTutorial* TutorialDialogs::Show(DialogType type, std::function<void()> onComplete) {
    if (current_) return nullptr;
    UIDialogTutorial& dialog = UIDialogTutorial::Create(GetWorld(), &parent_, layout_, dialogs_, people_);
    // Under the white flash, like every window.
    if (UI::ins && UI::ins->flashIm) dialog.Object().SetSiblingIndex(UI::ins->flashIm->Object().SiblingIndex());
    current_ = &dialog;
    dialog.OnShow(type, [this, onComplete = std::move(onComplete)] {
        // Cleared before the callback, so that onComplete can already show another dialog.
        current_ = nullptr;
        if (onComplete) onComplete();
    });
    return &dialog;
}

void TutorialDialogs::ShowFirstTime(DialogType type) {
    // Looked up now, so a bad type throws to the caller and not from the delayed call.
    bool TutorialCheck::*seen = Flag(type);
    GetWorld()
        .Tweens()
        .DelayedCall(
            kFirstTimeDelay,
            [this, type, seen] {
                // Tested when the delay ends, so help seen in the meantime is not repeated. If
                // Show refuses because another dialog is up, the flag stays unset.
                if (!GameManager::ins || GameManager::ins->TutorialCheck().*seen) return;
                Show(type, [seen] {
                    if (GameManager::ins) GameManager::ins->TutorialCheck().*seen = true;
                });
            },
            true)
        .LinkTo(Object());
}

}  // namespace catnook
