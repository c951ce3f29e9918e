/*
 * Builds the start screen in code and returns its controller. The log-in form and the loading
 * screen are created under the screen's root and wired first; the controller comes last, because
 * it is handed both. The controller also keeps the storage pointer, so the storage has to outlive
 * it.
 */
#include "game/start/StartScene.h"

#include <stdexcept>

#include "engine/app/App.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"
#include "game/account/BackendPump.h"
#include "game/core/TextSize.h"
#include "game/start/StartSceneController.h"
#include "game/start/UILoading.h"
#include "game/ui/DefaultButton.h"
#include "game/ui/LoginForm.h"
#include "game/ui/UIKeyboard.h"
#include "game/ui/layout/WindowLayout.h"
#include "game/ui/layout/WindowLayouts.h"

namespace catnook {
namespace {

// Adds a behaviour with its fields set before it wakes.
template <class T, class Wire>
T* AddWired(engine::GameObject* o, Wire wire) {
    // Adding to an inactive object holds Awake back until wire has run;
    // StartSceneController::Awake, for one, uses login and loading at once. The former state is
    // restored afterwards, so an inactive object stays inactive.
    const bool active = o->ActiveSelf();
    o->SetActive(false);
    T* behaviour = o->AddComponent<T>();
    wire(*behaviour);
    o->SetActive(active);
    return behaviour;
}

}  // namespace

StartSceneController& BuildStartScene(engine::SceneLoad& load, const StartSceneSetup& setup) {
    // Checked before anything is created, so the throw leaves no half-built scene behind.
    if (!setup.storage || !setup.layouts) throw std::invalid_argument("start scene: storage and layouts are needed");
    engine::World& world = load.GetWorld();
    TextSize::Apply(*setup.storage, world.Canvas());
    world.CreateObject("BackendPump")->AddComponent<BackendPump>();
    // Before the form, so its default button finds the keys when it shows.
    world.CreateObject("Keyboard")->AddComponent<UIKeyboard>(load.GetApp().GetInput());

    const WindowLayout screen = setup.layouts->Get("ui/start.json").Instantiate(world, nullptr);
    const WindowLayout form = setup.layouts->Get("ui/login.json").Instantiate(world, &screen.Root());
    auto* login = AddWired<LoginForm>(&form.Root(), [&](LoginForm& f) { f.Bind(form); });
    // loginBtn is read only after AddWired has run Bind on the form.
    AsDefault(*login->loginBtn);
    const WindowLayout bar = setup.layouts->Get("ui/loading.json").Instantiate(world, &screen.Root());
    auto* loading = AddWired<UILoading>(&bar.Root(), [&](UILoading& l) {
        l.Bind(bar);
        l.app = &load.GetApp();
        l.versionText = setup.version;
    });
    // Neither is shown until the controller knows whether the service answers.
    form.Root().SetActive(false);
    bar.Root().SetActive(false);

    return *AddWired<StartSceneController>(world.CreateObject("StartScene"), [&](StartSceneController& c) {
        c.loading = loading;
        c.login = login;
        c.storage = setup.storage;
    });
}

}  // namespace catnook
