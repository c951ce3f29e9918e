/*
 * Plays a list of lines through two bubbles, one for each speaker. Create wires the window and its
 * buttons, OnShow picks the lines and starts at the first, and each press of next advances the
 * index until the list runs out. Running out and skipping meet in one finishing step, which
 * releases the interface, runs the completion and destroys the window.
 */
#include "game/tutorial/UIDialogTutorial.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "game/common/Enums.h"
#include "game/tutorial/UICharacterMessage.h"
#include "game/ui/UI.h"
#include "game/ui/layout/LayoutTemplate.h"
#include "game/ui/layout/WindowLayout.h"

namespace catnook {

UIDialogTutorial& UIDialogTutorial::Create(engine::World& world, engine::GameObject* parent,
                                           const LayoutTemplate& layout, const DialogData& dialogs,
                                           const HumanData& people) {
    const WindowLayout window = layout.Instantiate(world, parent);
    auto* dialog = window.Root().AddComponent<UIDialogTutorial>();
    dialog->dialogData = &dialogs;
    dialog->nextBtn = &window.Bind<engine::ui::Button>("nextBtn");
    dialog->skipBtn = &window.Bind<engine::ui::Button>("skipBtn");
    dialog->m1 = &UICharacterMessage::Bind(window, "m1", people);
    dialog->m2 = &UICharacterMessage::Bind(window, "m2", people);
    // The bubbles show who speaks.
    dialog->m1->isTest = false;
    dialog->m2->isTest = false;
    dialog->nextBtn->AddListener([dialog] { dialog->NextMessage(); });
    dialog->skipBtn->AddListener([dialog] { dialog->SkipMessage(); });
    return *dialog;
}

void UIDialogTutorial::OnShow(DialogType dialogType, std::function<void()> complete) {
    // Looked up first: if it throws, the callback, the bubbles and the interface's flag are still
    // untouched.
    info = &dialogData->Lines(dialogType);
    onComplete = std::move(complete);
    m1->OnHide();
    m2->OnHide();
    curMes = 0;
    // Stays set for the whole dialog; Finish clears it.
    if (UI::ins) UI::ins->isOnShowUI = true;
    ShowMessage();
}

void UIDialogTutorial::ShowMessage() {
    if (!info || curMes >= static_cast<int>(info->size())) return;
    const DialogInfo& line = (*info)[static_cast<size_t>(curMes)];
    UICharacterMessage* speaker = line.isMain ? m1 : m2;
    UICharacterMessage* other = line.isMain ? m2 : m1;
    // Hidden at once, so the same speaker talking twice in a row still pops in anew.
    speaker->OnHide();
    other->PlayHideAnim();
    GetWorld()
        .Tweens()
        .DelayedCall(kSwitchSeconds, [speaker, line] { speaker->OnShow(line.isMain, line.message); })
        .LinkTo(Object());
}

void UIDialogTutorial::NextMessage() {
    if (UI::ins) UI::ins->PlayAudio(ClipType::Click);
    // With three lines the index goes 0, 1, 2; the third press makes it 3 and finishes.
    ++curMes;
    if (info && curMes < static_cast<int>(info->size())) {
        ShowMessage();
        return;
    }
    Finish();
}

void UIDialogTutorial::SkipMessage() {
    if (UI::ins) UI::ins->PlayAudio(ClipType::Click);
    Finish();
}

void UIDialogTutorial::Finish() {
    // A second tap in the same frame finds the window already going.
    if (finished_) return;
    // Set before the callback, so a call that comes back here from it does nothing.
    finished_ = true;
    if (UI::ins) UI::ins->isOnShowUI = false;
    // Runs while the window still exists; only then is the window destroyed.
    if (onComplete) onComplete();
    GetWorld().Destroy(&Object());
}

}  // namespace catnook
