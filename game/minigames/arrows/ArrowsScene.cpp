/*
 * Builds the arrow game's objects in code and wires them together. The world objects come first,
 * then the heads-up layer, which is bound to its layout by name, and last the controller, which
 * needs pointers to both. The layer gets its pointer back to the controller once that exists. The
 * constants here set the drawing order and the places; the box's edges reach the arrows through
 * the controller.
 */
#include "game/minigames/arrows/ArrowsScene.h"

#include "engine/scene/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/minigames/MiniGameData.h"
#include "game/minigames/arrows/NauAn3Controller.h"
#include "game/minigames/arrows/UINauAn3Controller.h"
#include "game/ui/layout/WindowLayout.h"

namespace catnook {

namespace {

constexpr const char* kHelpText =
    "Arrows drop into the box. Swipe on the pad below: the way a blue arrow points, the other way for a red one. Reach 100 points before the time is up.";

constexpr int kBgOrder = 0;
constexpr int kPadOrder = 5;
constexpr int kBoxOrder = 8;
constexpr int kArrowOrder = 10;
// World units, upright: the screen is 7.2 wide and 12.8 tall.
constexpr engine::Vec2 kBoxPlace{0, -0.4f};
// Half the box's height for the rules: with its middle at -0.4 the edges lie at 0.6 and -1.4. An
// arrow slowed to 0.8 units a second takes 2.5 seconds to cross those 2 units.
constexpr float kBoxHalf = 1.0f;
constexpr engine::Vec2 kPadPlace{0, -3.6f};
constexpr engine::Vec2 kPadSize{6.2f, 3.6f};
// At 3 units a second an arrow needs about 1.3 seconds from here to the box's top edge at 0.6.
constexpr float kSpawnY = 4.4f;

}  // namespace

NauAn3Controller& BuildArrowsGame(const MiniGameSlot& slot) {
    engine::World& world = slot.world;
    engine::GameObject& game = slot.CreateWorld();
    engine::GameObject* bg = world.CreateObject("bg", &game);
    bg->SetSortingOrder(kBgOrder);
    bg->AddComponent<engine::SpriteRenderer>()->SetSprite("minigames/frame/bg_portrait");
    engine::GameObject* box = world.CreateObject("answerBox", &game);
    box->SetLocalPosition(kBoxPlace);
    box->SetSortingOrder(kBoxOrder);
    box->AddComponent<engine::SpriteRenderer>()->SetSprite("minigames/cook3_arrows/answer_box");
    engine::GameObject* pad = world.CreateObject("swipePad", &game);
    pad->SetLocalPosition(kPadPlace);
    pad->SetSortingOrder(kPadOrder);
    pad->AddComponent<engine::SpriteRenderer>()->SetSprite("minigames/cook3_arrows/swipe_pad");
    // The collider sits on the same object as the pad's picture, with its size given here and not
    // taken from the sprite.
    pad->AddComponent<engine::BoxCollider>(kPadSize);
    engine::GameObject* arrows = world.CreateObject("arrows", &game);
    // The controller copies this order to each arrow it creates, so arrows draw over the box (10
    // against 8).
    arrows->SetSortingOrder(kArrowOrder);

    auto* ui = AddMiniGameHud<UINauAn3Controller>(slot, "ui/minigame_cook_arrows.json", kHelpText,
                                                  [&](UINauAn3Controller& u, const WindowLayout& layout) {
        u.pointTxt = &layout.Bind<engine::ui::Text>("pointTxt");
        u.im = MiniGameBar::Bind(layout, "im");
        u.timeLine = &layout.BindObject("timeLine");
        // The full width is read here, before the running game starts clipping the bar.
        u.timeLineWidth = u.timeLine->Rect()->Size().x;
        u.timeLineTxt = &layout.Bind<engine::ui::Text>("timeLineTxt");
    });
    auto* controller = AddWired<NauAn3Controller>(game, [&](NauAn3Controller& c) {
        c.ui = ui;
        c.bg = bg;
        c.parent = arrows;
        c.spawnPos = {engine::Vec2{-0.5f, kSpawnY}, engine::Vec2{0, kSpawnY}, engine::Vec2{0.5f, kSpawnY}};
        // The order matters: Spawn picks index 0 for a blue arrow and 1 for a red one.
        c.sprites = {world.Sprites().Find("minigames/cook3_arrows/arrow_blue"),
                     world.Sprites().Find("minigames/cook3_arrows/arrow_red")};
        c.leftAnim = box;
        c.boxTop = kBoxPlace.y + kBoxHalf;
        c.boxBottom = kBoxPlace.y - kBoxHalf;
    });
    // The layer's OnWin goes through this pointer, so it must be set before play starts.
    ui->controller = controller;
    return *controller;
}

}  // namespace catnook
