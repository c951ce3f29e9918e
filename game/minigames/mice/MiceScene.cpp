/*
 * Assembles the falling mice game in the slot it is given and returns its controller. Build places
 * the background, the line, the cat and its paws, adds the heads-up layer and then wires the
 * controller to them; the layer's link back comes last because the controller has to exist first.
 * No mouse is placed here: the controller receives the sprites, start points, hit size and drawing
 * order for them.
 */
#include "game/minigames/mice/MiceScene.h"

#include "engine/rig/RigAnimation.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/minigames/MiniGameData.h"
#include "game/minigames/MiniGameEffects.h"
#include "game/minigames/MiniGameRigs.h"
#include "game/minigames/mice/MiniGame4Controller.h"
#include "game/minigames/mice/MouseGo.h"
#include "game/minigames/mice/UIMiniGame4Controller.h"
#include "game/ui/layout/WindowLayout.h"

namespace catnook {

namespace {

using engine::GameObject;
using engine::Vec2;

// The numbers are part of the text and do not follow the constants, so the rules and this page
// have to be changed together.
constexpr const char* kHelpText =
    "Tap the falling mice before they pass the line. A golden mouse is worth three hearts. Five mice get away and "
    "the game ends; you keep every heart.";

// Drawing orders from back to front: mice pass in front of the line, the cat and the paws, and
// effects cover the mice.
constexpr int kBgOrder = 0;
constexpr int kLineOrder = 5;
constexpr int kCatOrder = 10;
constexpr int kPawOrder = 12;
constexpr int kMouseOrder = 20;
constexpr int kFxOrder = 45;

// The mice start in five lanes under the heads-up layer.
constexpr float kSpawnY = 4.4f;
// World units between neighbouring lanes. It equals the width of kMouseHit, so the hit boxes of
// mice side by side touch without overlapping.
constexpr float kLaneStep = 1.3f;
// World units: a mouse's drawing, a little larger for fingers.
constexpr Vec2 kMouseHit{1.3f, 1.4f};
// Under the line: the cat at the side, its paws reaching up in the middle,
// their wrists behind the banner strip.
constexpr Vec2 kCatSeat{-2.3f, -5.5f};
constexpr float kCatScale = 0.85f;
// The paws have their own place and scale because they are a separate rig, drawn in front of the
// cat.
constexpr Vec2 kPawPlace{0.9f, -6.1f};
constexpr float kPawScale = 0.6f;

// Holds the slot by reference for the length of one build; BuildMiceGame creates it as a temporary
// and lets it go once the controller is returned.
class Builder {
public:
    explicit Builder(const MiniGameSlot& slot) : slot_(slot), world_(slot.world) {}

    MiniGame4Controller& Build() {
        GameObject& game = slot_.CreateWorld();
        GameObject* bg = AddSprite(world_, game, "bg", "minigames/frame/bg_portrait", kBgOrder);
        GameObject* line = AddSprite(world_, game, "bottomLine", "minigames/game04_mice/bottom_line", kLineOrder);
        // Takes its height from the constant MouseGo keeps for escapes, so the drawn line follows
        // when that constant changes.
        line->SetLocalPosition({0, MouseGo::kEscapeY});
        engine::RigAnimation* model = AddFigure(world_, game, "model", slot_.content.catRig, kCatSeat, kCatScale, kCatOrder);
        engine::RigAnimation* hand = AddFigure(world_, game, "hand", slot_.content.pawRig, kPawPlace, kPawScale, kPawOrder);
        auto* effects = world_.CreateObject("effects", &game)->AddComponent<MiniGameEffects>();
        effects->sortingOrder = kFxOrder;
        // Built before the controller, whose ui field is filled from it below.
        UIMiniGame4Controller* ui = Hud();

        auto* controller = AddWired<MiniGame4Controller>(game, [&](MiniGame4Controller& c) {
            c.info = &slot_.info;
            c.ui = ui;
            c.bg = bg;
            // The plain mouse comes first and the special one second; keep this order, since the
            // array carries no other label.
            c.mouses = {Find("minigames/game04_mice/mouse"), Find("minigames/game04_mice/mouse_special")};
            // Lanes -2 to 2 lie evenly around the middle, giving x = -2.6, -1.3, 0, 1.3 and 2.6,
            // all at the same height.
            for (int lane = -2; lane <= 2; ++lane) c.spawnPos.push_back({lane * kLaneStep, kSpawnY});
            c.model = model;
            c.hand = hand;
            c.idle = MiniGameRigs::kSitIdle;
            c.handIdle = MiniGameRigs::kPawIdle;
            c.mouseHitSize = kMouseHit;
            c.mouseSortingOrder = kMouseOrder;
            c.effects = effects;
            c.catchFx = Find("minigames/frame/fx_sparkle");
            c.escapeFx = Find("minigames/frame/fx_puff");
        });
        ui->game = controller;
        return *controller;
    }

private:
    engine::SpriteId Find(const char* name) const { return world_.Sprites().Find(name); }

    UIMiniGame4Controller* Hud() {
        return AddMiniGameHud<UIMiniGame4Controller>(slot_, "ui/minigame_mice.json", kHelpText,
                                                     [&](UIMiniGame4Controller& u, const WindowLayout& layout) {
            // One bolt mark for each of the kEscapes mice that may get away, bound to the layout's
            // "escape" entries.
            u.hearts = BindMarks(world_, layout, "escape", UIMiniGame4Controller::kEscapes, MiniGameMarkKind::Bolt);
            u.reward = BindHeartCounter(layout);
        });
    }

    const MiniGameSlot& slot_;
    engine::World& world_;
};

}  // namespace

// The returned reference is to a component that belongs to the world, so it stays valid after the
// builder is gone.
MiniGame4Controller& BuildMiceGame(const MiniGameSlot& slot) { return Builder(slot).Build(); }

}  // namespace catnook
