#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "game/tutorial/DialogData.h"

namespace engine {
class World;
class GameObject;
}  // namespace engine
namespace engine::ui {
class Button;
}

namespace catnook {

class LayoutTemplate;
class UICharacterMessage;
struct HumanData;

// A one-time help: the two people talk in turns in speech bubbles. Next
// goes on to the next line, skip ends it at once; either way the window
// runs its completion (which marks the help seen) and goes away.
class UIDialogTutorial : public engine::Behaviour {
public:
    static constexpr float kSwitchSeconds = 0.1f;

    // A new window of `layout` (ui/dialog_tutorial.json) under `parent`,
    // reading its lines from `dialogs` and its people from `people`, which
    // outlive it. Throws ContentError when the layout lacks a widget.
    static UIDialogTutorial& Create(engine::World& world, engine::GameObject* parent, const LayoutTemplate& layout,
                                    const DialogData& dialogs, const HumanData& people);

    const DialogData* dialogData = nullptr;
    engine::ui::Button* nextBtn = nullptr;
    engine::ui::Button* skipBtn = nullptr;
    UICharacterMessage* m1 = nullptr;
    UICharacterMessage* m2 = nullptr;
    int curMes = 0;
    const std::vector<DialogInfo>* info = nullptr;
    std::function<void()> onComplete;

    // Starts the dialog of `dialogType`; std::out_of_range ("dialogType")
    // for a value outside DialogType.
    void OnShow(DialogType dialogType, std::function<void()> complete);
    void NextMessage();
    void SkipMessage();
    void ShowMessage();

private:
    void Finish();
    bool finished_ = false;
};

}  // namespace catnook
