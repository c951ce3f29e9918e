#include "game/minigames/timing/TimingScene.h"

#include "engine/scene/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/minigames/MiniGameData.h"
#include "game/minigames/MiniGameEffects.h"
#include "game/minigames/UIPopupTutorial.h"
#include "game/minigames/timing/NauAn2Controller.h"
#include "game/minigames/timing/UINauAn2Controller.h"
#include "game/ui/layout/WindowLayout.h"
#include "game/ui/layout/WindowLayouts.h"

namespace catnook {

namespace {

constexpr const char* kHelpText =
    "The bar runs back and forth. Tap anywhere to stop it on the marker. Five good stops cook the dish; three misses burn it.";

constexpr int kBgOrder = 0;
constexpr int kPanOrder = 10;
constexpr int kFxOrder = 45;
constexpr engine::Vec2 kPanPlace{0, 0.2f};
// Wider than any screen: every tap off the buttons stops the bar.
constexpr engine::Vec2 kTapArea{40, 20};

}  // namespace

NauAn2Controller& BuildTimingGame(const MiniGameSlot& slot) {
    engine::World& world = slot.world;
    engine::GameObject& game = slot.CreateWorld();
    engine::GameObject* bg = world.CreateObject("bg", &game);
    bg->SetSortingOrder(kBgOrder);
    bg->AddComponent<engine::SpriteRenderer>()->SetSprite("minigames/frame/bg_landscape");
    engine::GameObject* taps = world.CreateObject("tapArea", &game);
    taps->AddComponent<engine::BoxCollider>(kTapArea);
    engine::GameObject* pan = world.CreateObject("pan", &game);
    pan->SetLocalPosition(kPanPlace);
    pan->SetSortingOrder(kPanOrder);
    pan->AddComponent<engine::SpriteRenderer>()->SetSprite("minigames/cook2_timing/pan");
    auto* effects = world.CreateObject("effects", &game)->AddComponent<MiniGameEffects>();
    effects->sortingOrder = kFxOrder;

    const WindowLayout layout = slot.content.layouts.Get("ui/minigame_cook_timing.json").Instantiate(world, &slot.hud);
    const MiniGameHelp help = BuildMiniGameHelp(world, slot.content.layouts, layout.Root());
    help.picture->SetSprite(slot.info.icon);
    help.text->SetText(kHelpText);
    auto* ui = AddWired<UINauAn2Controller>(layout.Root(), [&](UINauAn2Controller& u) {
        u.closeBtn = &layout.Bind<engine::ui::Button>("closeBtn");
        u.tutorialBtn = &layout.Bind<engine::ui::Button>("Tutorial");
        u.tut = help.popup;
        u.hearts = BindMarks(world, layout, "heart", UINauAn2Controller::kWinCount, MiniGameMarkKind::Heart);
        u.bolts = BindMarks(world, layout, "bolt", UINauAn2Controller::kLoseCount, MiniGameMarkKind::Bolt);
    });
    auto* controller = AddWired<NauAn2Controller>(game, [&](NauAn2Controller& c) {
        c.ui = ui;
        c.bg = bg;
        c.fill = MiniGameBar::Bind(layout, "fill");
        c.target = &layout.BindObject("target");
        c.clickGo = effects;
        c.clickFx = world.Sprites().Find("minigames/frame/fx_tap");
    });
    ui->controller = controller;
    return *controller;
}

}  // namespace catnook
