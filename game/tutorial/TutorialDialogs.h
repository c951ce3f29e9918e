#pragma once

#include <functional>

#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneSingleton.h"
#include "game/save/TutorialCheck.h"
#include "game/tutorial/DialogData.h"

namespace catnook {

class LayoutTemplate;
class UIDialogTutorial;
struct HumanData;

// The one-time help dialogs of the garden, the bedroom, the rooftop and the
// lunch box: each is made from "ui/dialog_tutorial.json" when it is needed
// and goes away when it is done. One shows at a time.
class TutorialDialogs : public engine::Behaviour, public engine::SceneSingleton<TutorialDialogs> {
public:
    static constexpr const char* kLayoutFile = "ui/dialog_tutorial.json";
    static constexpr float kFirstTimeDelay = 1.0f;

    // `layout`, `dialogs` and `people` outlive the scene's objects; the
    // dialogs hang under `parent` (the interface).
    TutorialDialogs(const LayoutTemplate& layout, const DialogData& dialogs, const HumanData& people,
                    engine::GameObject& parent);

    // The dialog of `type` now; `onComplete` runs when it is finished or
    // skipped. Null when another dialog is showing (this one is not shown).
    UIDialogTutorial* Show(DialogType type, std::function<void()> onComplete);
    // The flag of TutorialCheck that says the help of `type` was seen.
    static bool TutorialCheck::*Flag(DialogType type);
    // For a feature opened for the first time (the lunch box): a second
    // later (on unscaled time) the help of `type` shows, unless it was seen;
    // finishing or skipping it marks it seen.
    void ShowFirstTime(DialogType type);

    // The dialog showing now, or null.
    UIDialogTutorial* Current() const;

protected:
    void Awake() override { Publish(); }

private:
    const LayoutTemplate& layout_;
    const DialogData& dialogs_;
    const HumanData& people_;
    engine::GameObject& parent_;
    UIDialogTutorial* current_ = nullptr;
};

}  // namespace catnook
