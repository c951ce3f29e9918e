/*
 * Builds the timing game: a world with the background, the tap area, the pan and the tap effects,
 * and a heads-up layer that holds the moving bar and its target. The controller sits on the
 * world's root object but drives the bar and target of the layer, so the layer is made first and
 * its parts are carried over through local variables. Once both exist, they are linked to each
 * other.
 */
#include "game/minigames/timing/TimingScene.h"

#include "engine/scene/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/minigames/MiniGameData.h"
#include "game/minigames/MiniGameEffects.h"
#include "game/minigames/timing/NauAn2Controller.h"
#include "game/minigames/timing/UINauAn2Controller.h"
#include "game/ui/layout/WindowLayout.h"

namespace catnook {

namespace {

constexpr const char* kHelpText =
    "The bar runs back and forth. Tap anywhere to stop it on the marker. Five good stops cook the dish; three misses burn it.";

constexpr int kBgOrder = 0;
constexpr int kPanOrder = 10;
// Above the pan, so that tap effects are drawn over it.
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
    // A separate object with a collider and no sprite, so the area that takes taps does not depend
    // on the size of the background picture.
    engine::GameObject* taps = world.CreateObject("tapArea", &game);
    taps->AddComponent<engine::BoxCollider>(kTapArea);
    engine::GameObject* pan = world.CreateObject("pan", &game);
    pan->SetLocalPosition(kPanPlace);
    pan->SetSortingOrder(kPanOrder);
    pan->AddComponent<engine::SpriteRenderer>()->SetSprite("minigames/cook2_timing/pan");
    auto* effects = world.CreateObject("effects", &game)->AddComponent<MiniGameEffects>();
    // Sets the order for the effects the controller spawns at each tap.
    effects->sortingOrder = kFxOrder;

    // The bar and its target are drawn on the heads-up layer.
    MiniGameBar fill;
    // This and `fill` are set inside the layer's callback and copied by the controller's callback
    // below. Building the controller first would hand it an unbound bar and a null target, which
    // SetUpPoint dereferences.
    engine::GameObject* target = nullptr;
    auto* ui = AddMiniGameHud<UINauAn2Controller>(slot, "ui/minigame_cook_timing.json", kHelpText,
                                                  [&](UINauAn2Controller& u, const WindowLayout& layout) {
        // The number of marks bound comes from the layer's own win and lose counts, so the layout
        // has to provide that many hearts and bolts.
        u.hearts = BindMarks(world, layout, "heart", UINauAn2Controller::kWinCount, MiniGameMarkKind::Heart);
        u.bolts = BindMarks(world, layout, "bolt", UINauAn2Controller::kLoseCount, MiniGameMarkKind::Bolt);
        fill = MiniGameBar::Bind(layout, "fill");
        target = &layout.BindObject("target");
    });
    auto* controller = AddWired<NauAn2Controller>(game, [&](NauAn2Controller& c) {
        c.ui = ui;
        c.bg = bg;
        c.fill = fill;
        c.target = target;
        c.clickGo = effects;
        // The sprite is looked up by path once here, and each tap then reuses the id.
        c.clickFx = world.Sprites().Find("minigames/frame/fx_tap");
    });
    // Can only be set now, because the layer existed before its controller.
    ui->controller = controller;
    return *controller;
}

}  // namespace catnook
