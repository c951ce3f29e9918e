/*
 * Connects the scene's events to the tutorial. Confirming the character choice creates the
 * controller, flashes and greets; later events from the lounge, food floor and edit bar go to the
 * panel or the third step only while a controller exists. Area and lunch box events go to the help
 * dialogs instead, which do not depend on the guided run.
 */
#include "game/tutorial/TutorialScene.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/areas/BedroomController.h"
#include "game/areas/GardenController.h"
#include "game/areas/LoungeController.h"
#include "game/areas/RooftopController.h"
#include "game/cooking/UIBento.h"
#include "game/people/UIChooseCharacter.h"
#include "game/pets/FoodFloorController.h"
#include "game/ui/layout/WindowLayouts.h"
#include "game/tutorial/ClickPanel.h"
#include "game/tutorial/TutorialController.h"
#include "game/tutorial/TutorialDialogs.h"
#include "game/ui/UI.h"
#include "game/ui/UIEditMode.h"
#include "game/ui/UIPopup.h"

namespace catnook {

namespace {

// Asks ins and not Ins(), so an ordinary edit or a tap on the bowl after the first run does not
// make the tutorial again.
ClickPanel* Panel() { return TutorialController::ins ? TutorialController::ins->panel : nullptr; }

// An area's help: the area waited its second and marks the help seen with `done`.
template <class Area>
void ListenForHelp(Area& area, DialogType type) {
    area.onShowAreaTutorial.AddListener([type](AreaType, std::function<void()> done) {
        // When another dialog is up, Show returns null and done is not run.
        if (TutorialDialogs::ins) TutorialDialogs::ins->Show(type, std::move(done));
    });
}

}  // namespace

// Meant to be called once for a scene: each call creates the holder objects again and adds another
// set of listeners.
void BuildTutorial(engine::World& world, const TutorialContent& content, engine::SpriteLibrary& sprites,
                   const TutorialSceneParts& parts) {
    // Stored before any listener is added, since TutorialController::Ins returns null without
    // them.
    TutorialController::SetResources(world, {&content.layouts, &content.people, &sprites});
    world.CreateObject("TutorialDialogs")
        ->AddComponent<TutorialDialogs>(content.layouts.Get(TutorialDialogs::kLayoutFile), content.dialogs,
                                        content.people, parts.ui.Object());

    // The listener outlives this call, so it captures a pointer to the window itself and not the
    // parts structure, which may be a temporary.
    UIChooseCharacter* choose = &parts.chooseCharacter;
    choose->onTutorialStart.AddListener([choose] {
        TutorialController* tutorial = TutorialController::Ins();
        if (!tutorial) return;
        tutorial->PlayFlash([choose, tutorial] {
            // Runs at full white, so the player does not see the choice window vanish before the
            // greeting pops in.
            choose->Object().SetActive(false);
            tutorial->OnShowStep1();
        });
    });
    parts.lounge.onEditComplete.AddListener([] {
        if (ClickPanel* panel = Panel()) panel->EditComplete();
    });
    parts.foodFloor.onEditBowlComplete.AddListener([] {
        if (ClickPanel* panel = Panel()) panel->EditBowlComplete();
    });
    parts.foodFloor.onClickBowl.AddListener([](std::function<void()> refill) {
        if (ClickPanel* panel = Panel()) panel->OnClickBowl(std::move(refill));
    });
    // Both the popup registry and its edit bar may be null; the third step then gets no trigger
    // from here.
    if (UIEditMode* bar = parts.ui.popup ? parts.ui.popup->editMode : nullptr)
        bar->onTutorialEditClosed.AddListener([] {
            if (TutorialController::ins) TutorialController::ins->OnShowStep3();
        });
    ListenForHelp(parts.garden, DialogType::Garden);
    ListenForHelp(parts.bedroom, DialogType::Bedroom);
    ListenForHelp(parts.rooftop, DialogType::Rooftop);
    parts.bento.onFirstOpen.AddListener([] {
        if (TutorialDialogs::ins) TutorialDialogs::ins->ShowFirstTime(DialogType::Bento);
    });
}

}  // namespace catnook
