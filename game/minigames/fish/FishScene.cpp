/*
 * Builds the fish game under one root object: a backdrop that takes taps, a plate with a fish on
 * it, two paws, effects and the marks. The paws differ only in sprites and positions; which one
 * the player moves is settled by the controller field it is given to. The pieces and the marks are
 * made first, then the controller that points to them, and last the link from the marks back to
 * the controller.
 */
#include "game/minigames/fish/FishScene.h"

#include "engine/scene/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/minigames/MiniGameData.h"
#include "game/minigames/MiniGameEffects.h"
#include "game/minigames/fish/CatHand.h"
#include "game/minigames/fish/MiniGame9Controller.h"
#include "game/minigames/fish/UIMiniGame9Controller.h"
#include "game/ui/layout/WindowLayout.h"

namespace catnook {

namespace {

using engine::GameObject;
using engine::Vec2;

// States the winning count in words, so it has to follow the marks' kWinCount.
constexpr const char* kHelpText =
    "Tap a yellow fish before the other paw does; never touch a black one. Five fish win.";

constexpr int kBgOrder = 0;
constexpr int kPlateOrder = 5;
constexpr int kFishOrder = 10;
// Above the fish, so a paw that reaches it covers it.
constexpr int kPawOrder = 20;
constexpr int kFxOrder = 45;

constexpr Vec2 kScreen{12.8f, 7.2f};
constexpr Vec2 kPlatePlace{0, -0.6f};
constexpr Vec2 kFishPlace{0, -0.25f};
// The paws stand on their wrists below the screen's bottom edge and reach up
// to the fish, each from its side.
constexpr Vec2 kPlayerRest{-3.6f, -4.1f};
// Relative to the root, like the rest place: the paw travels 3.15 to the right and 2.25 up, and
// stops 0.45 left of the fish's centre. The rival's numbers mirror these in x, so both paws have
// the same distance to go.
constexpr Vec2 kPlayerReach{-0.45f, -1.85f};
constexpr Vec2 kRivalRest{3.6f, -4.1f};
constexpr Vec2 kRivalReach{0.45f, -1.85f};

// Lives only while the scene is being built; what it makes belongs to the world's objects.
class Builder {
public:
    explicit Builder(const MiniGameSlot& slot) : slot_(slot), world_(slot.world) {}

    MiniGame9Controller& Build() {
        GameObject& game = slot_.CreateWorld();
        GameObject* bg = AddSprite(world_, game, "bg", "minigames/frame/bg_landscape", kBgOrder);
        // A tap anywhere reaches for the fish.
        bg->AddComponent<engine::BoxCollider>(kScreen);
        Piece(game, "plate", "minigames/game09_fish/plate", kPlatePlace, kPlateOrder);
        // The yellow sprite is only the starting look: the controller gets this renderer together
        // with both fish sprites.
        auto* fish = Piece(game, "fish", "minigames/game09_fish/fish_yellow", kFishPlace, kFishOrder);
        CatHand* player = Paw(game, "playerPaw", "player", kPlayerRest, kPlayerReach);
        CatHand* rival = Paw(game, "rivalPaw", "rival", kRivalRest, kRivalReach);
        auto* effects = world_.CreateObject("effects", &game)->AddComponent<MiniGameEffects>();
        effects->sortingOrder = kFxOrder;
        UIMiniGame9Controller* ui = Hud();

        auto* controller = AddWired<MiniGame9Controller>(game, [&](MiniGame9Controller& c) {
            // Kept by address, so the info must outlive the controller.
            c.info = &slot_.info;
            c.ui = ui;
            c.bg = bg;
            // Yellow comes first and black second; the controller knows them by this order alone.
            c.sprites = {Sprite("minigames/game09_fish/fish_yellow"), Sprite("minigames/game09_fish/fish_black")};
            c.fish = fish;
            c.playerHand = player;
            c.catHand = rival;
            c.effects = effects;
            c.clickGo = Sprite("minigames/frame/fx_tap");
        });
        // Closes the circle: the controller needed the marks when it was wired, so they can only
        // learn of it afterwards.
        ui->game = controller;
        return *controller;
    }

private:
    engine::SpriteId Sprite(const char* name) const { return world_.Sprites().Find(name); }

    // Returns the renderer and not the object, since the fish and the paws need it for changing
    // sprites; the object is still reachable through it.
    engine::SpriteRenderer* Piece(GameObject& game, const char* name, const char* sprite, Vec2 at, int order) {
        GameObject* o = world_.CreateObject(name, &game);
        o->SetLocalPosition(at);
        o->SetSortingOrder(order);
        auto* renderer = o->AddComponent<engine::SpriteRenderer>();
        renderer->SetSprite(sprite);
        return renderer;
    }

    // `who` picks the pair of drawings: "player" gives paw_player_open and paw_player_hold.
    CatHand* Paw(GameObject& game, const char* name, const std::string& who, Vec2 rest, Vec2 reach) {
        const std::string open = "minigames/game09_fish/paw_" + who + "_open";
        // The paw must already stand at its rest here, because CatHand's Awake stores the object's
        // local position as the place to come back to.
        engine::SpriteRenderer* renderer = Piece(game, name, open.c_str(), rest, kPawOrder);
        return AddWired<CatHand>(renderer->Object(), [&](CatHand& hand) {
            hand.sr = renderer;
            // The order matters: CatHand shows [0] at rest and on the way out, and [1] on the way
            // back.
            hand.sprites = {Sprite(open.c_str()), Sprite(("minigames/game09_fish/paw_" + who + "_hold").c_str())};
            hand.target = reach;
        });
    }

    UIMiniGame9Controller* Hud() {
        return AddMiniGameHud<UIMiniGame9Controller>(slot_, "ui/minigame_marks.json", kHelpText,
                                                     [&](UIMiniGame9Controller& u, const WindowLayout& layout) {
            // The rows take their lengths from the win and lose counts, so changing a count also
            // changes how many marks are bound.
            u.hearts = BindMarks(world_, layout, "heart", UIMiniGame9Controller::kWinCount, MiniGameMarkKind::Heart);
            u.bolts = BindMarks(world_, layout, "bolt", UIMiniGame9Controller::kLoseCount, MiniGameMarkKind::Bolt);
        });
    }

    const MiniGameSlot& slot_;
    engine::World& world_;
};

}  // namespace

// The reference stays good after the builder is gone, because the controller is a component of the
// game's root object.
MiniGame9Controller& BuildFishGame(const MiniGameSlot& slot) { return Builder(slot).Build(); }

}  // namespace catnook
