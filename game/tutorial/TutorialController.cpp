/*
 * Builds the guided first run on demand and moves it between its stages. Resources are stored in
 * the scene beforehand; the first request then instantiates the layout, wires cards, panel and
 * flash together, and publishes the controller. Each card's end-of-animation callback hands
 * control to the panel, and the panel's finish destroys the controller's object.
 */
#include "game/tutorial/TutorialController.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/Enums.h"
#include "game/core/GameManager.h"
#include "game/tutorial/ClickPanel.h"
#include "game/tutorial/TutStep1.h"
#include "game/tutorial/TutStep3.h"
#include "game/ui/UI.h"
#include "game/ui/WhiteFlash.h"
#include "game/ui/layout/LayoutTemplate.h"
#include "game/ui/layout/WindowLayout.h"
#include "game/ui/layout/WindowLayouts.h"

namespace catnook {

namespace {

// Keeps the resources on an object of the world and publishes itself, so that Ins can find them
// without being passed anything.
class TutorialResources : public engine::Component, public engine::SceneSingleton<TutorialResources> {
public:
    explicit TutorialResources(TutorialController::Resources r) : resources(r) { Publish(); }
    const TutorialController::Resources resources;
};

}  // namespace

void TutorialController::SetResources(engine::World& world, Resources resources) {
    world.CreateObject("TutorialResources")->AddComponent<TutorialResources>(resources);
}

// An existing controller is returned as it is. Otherwise the interface and all three resource
// pointers are checked before anything is instantiated, so a failed call leaves no half-made
// window behind.
TutorialController* TutorialController::Ins() {
    if (ins) return ins;
    const TutorialResources* kept = TutorialResources::ins;
    if (!UI::ins || !kept || !kept->resources.layouts || !kept->resources.people || !kept->resources.sprites) {
        engine::Log::Error("TutorialController: the tutorial cannot be made before the interface and its resources");
        return nullptr;
    }
    const Resources& r = kept->resources;
    UI& ui = *UI::ins;
    engine::World& world = ui.GetWorld();
    const WindowLayout window = r.layouts->Get(kLayoutFile).Instantiate(world, &ui.Object());
    engine::GameObject& root = window.Root();
    // Over every window, the interface's own flash included.
    root.SetAsLastSibling();
    auto* controller = root.AddComponent<TutorialController>();
    controller->step1 = window.BindObject("step1Card").AddComponent<TutStep1>();
    TutStep1::BindCard(*controller->step1, window, "step1Card", *r.people);
    controller->step3 = window.BindObject("step3Card").AddComponent<TutStep3>();
    TutStep1::BindCard(*controller->step3, window, "step3Card", *r.people);
    controller->step3->talkTxt = &window.Bind<engine::ui::Text>("step3Card/talkTxt");
    controller->panel = &ClickPanel::Bind(window, *r.sprites, root);
    controller->flashIm = &window.Bind<engine::ui::Image>("flashIm");
    controller->panel->onFinished.AddListener([controller] { controller->GetWorld().Destroy(&controller->Object()); });
    // Published last, once every pointer is set, so nobody finds a partly wired controller through
    // ins.
    controller->Publish();
    return controller;
}

// The area change and onAc run when the fade-in ends, hidden behind full white. With the timings
// unchanged by Calmed, white is reached at 0.1 s, held until 0.6 s and gone at 0.95 s.
void TutorialController::PlayFlash(std::function<void()> onAc) {
    Object().SetActive(true);
    flashIm->Object().SetActive(true);
    flashIm->SetAlpha(0);
    const FlashTimings timings = Calmed({.fadeIn = kFlashIn, .hold = kFlashHold, .fadeOut = kFlashOut, .fromAlpha = {}});
    auto& tweens = GetWorld().Tweens();
    tweens.Fade(flashIm, 1, timings.fadeIn)
        .OnComplete([this, timings, onAc = std::move(onAc)] {
            if (GameManager::ins) GameManager::ins->SetController(AreaType::Main);
            if (onAc) onAc();
            GetWorld()
                .Tweens()
                .Fade(flashIm, 0, timings.fadeOut)
                .SetDelay(timings.hold)
                .OnComplete([this] { flashIm->Object().SetActive(false); })
                .LinkTo(Object());
        })
        .LinkTo(Object());
}

void TutorialController::OnShowStep1() {
    Object().SetActive(true);
    // Set before OnShow, because the end of the pop-in reads it. The greeting stays up beside the
    // panel until the panel runs the callback it is given here.
    step1->onCompleteAnim = [this] { panel->OnShowStep1([this] { step1->Hide(); }); };
    step1->OnShow();
}

void TutorialController::OnShowStep3() {
    Object().SetActive(true);
    // Unlike the greeting, this card hides before the panel takes over.
    step3->onCompleteAnim = [this] {
        step3->Hide();
        panel->OnShowStep3();
    };
    step3->OnShow();
}

}  // namespace catnook
