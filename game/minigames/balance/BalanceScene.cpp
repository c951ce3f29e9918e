/*
 * Builds the balance game's objects in code and wires them together. The background and the tray
 * with its dish come first, then the heads-up layer, bound to its layout by name, and last the
 * controller, which gets the layer, the background and the tray. The controller turns only the
 * tray; the dish follows as its child.
 */
#include "game/minigames/balance/BalanceScene.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/minigames/MiniGameData.h"
#include "game/minigames/balance/NauAn1Controller.h"
#include "game/minigames/balance/UINauAn1Controller.h"
#include "game/ui/layout/WindowLayout.h"

namespace catnook {

namespace {

constexpr const char* kHelpText =
    "The tray keeps tipping one way: tilt back to keep the dish level. The longer you hold it, the quicker it tips. Ten seconds level earns a heart: five hearts cook the dish, three spills spoil it.";

constexpr int kBgOrder = 0;
constexpr int kTrayOrder = 10;
// One above the tray, so the dish is drawn in front of it.
constexpr int kDishOrder = 11;
// The tray's top middle, a little below the screen's middle.
constexpr engine::Vec2 kTrayPlace{0, -1.3f};
constexpr float kScale = 1.4f;

}  // namespace

NauAn1Controller& BuildBalanceGame(const MiniGameSlot& slot) {
    engine::World& world = slot.world;
    engine::GameObject& game = slot.CreateWorld();
    engine::GameObject* bg = world.CreateObject("bg", &game);
    bg->SetSortingOrder(kBgOrder);
    bg->AddComponent<engine::SpriteRenderer>()->SetSprite("minigames/frame/bg_landscape");
    engine::GameObject* tray = world.CreateObject("tray", &game);
    tray->SetLocalPosition(kTrayPlace);
    // The dish, as a child, takes on this scale too, so both grow by the same 1.4.
    tray->SetLocalScale(kScale);
    tray->SetSortingOrder(kTrayOrder);
    tray->AddComponent<engine::SpriteRenderer>()->SetSprite("minigames/cook1_balance/tray");
    // The dish gets no place of its own and stands at the tray's origin, the point the tray turns
    // about. Being a child, it tilts with the tray without any code for it.
    engine::GameObject* dish = world.CreateObject("dish", tray);
    dish->SetSortingOrder(kDishOrder);
    dish->AddComponent<engine::SpriteRenderer>()->SetSprite("minigames/cook1_balance/dish");

    auto* ui = AddMiniGameHud<UINauAn1Controller>(slot, "ui/minigame_cook_balance.json", kHelpText,
                                                  [&](UINauAn1Controller& u, const WindowLayout& layout) {
        // The number of marks comes from the layer's own win and lose counts, so the layout must
        // hold that many hearts and bolts.
        u.hearts = BindMarks(world, layout, "heart", UINauAn1Controller::kWinCount, MiniGameMarkKind::Heart);
        u.bolts = BindMarks(world, layout, "bolt", UINauAn1Controller::kLoseCount, MiniGameMarkKind::Bolt);
        u.leftIm = MiniGameBar::Bind(layout, "leftIm");
        u.rightIm = MiniGameBar::Bind(layout, "rightIm");
        u.timeLine = &layout.BindObject("timeLine");
        // The layout's width is the full bar; it is kept because the bar is clipped as time runs
        // out.
        u.timeLineWidth = u.timeLine->Rect()->Size().x;
        u.timeLineTxt = &layout.Bind<engine::ui::Text>("timeLineTxt");
    });
    auto* controller = AddWired<NauAn1Controller>(game, [&](NauAn1Controller& c) {
        c.ui = ui;
        c.bg = bg;
        c.tray = tray;
    });
    // The controller needs the layer when it is wired, so the link back can only be set
    // afterwards.
    ui->controller = controller;
    return *controller;
}

}  // namespace catnook
