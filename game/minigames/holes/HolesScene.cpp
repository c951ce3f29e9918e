/*
 * Builds the scene of the hole game and wires it up. It lays out nine holes, each in two layers so
 * that an item can stand between them, and collects their positions as the controller's spawn
 * points. The cat, the paw, the effects and the heads-up layer follow, and the controller comes
 * last because it takes pointers to them. No item is placed here: the controller gets the sprites,
 * hit box and drawing order for them instead.
 */
#include "game/minigames/holes/HolesScene.h"

#include <string>

#include "engine/rig/RigAnimation.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/minigames/MiniGameData.h"
#include "game/minigames/MiniGameEffects.h"
#include "game/minigames/MiniGameRigs.h"
#include "game/minigames/holes/MiniGame5Controller.h"
#include "game/minigames/holes/UIMiniGame5Controller.h"
#include "game/ui/layout/WindowLayout.h"

namespace catnook {

namespace {

using engine::GameObject;
using engine::Vec2;

constexpr const char* kHelpText =
    "Tap the mice that pop out of the holes; a golden one is worth two hearts. Tapping the cat costs three seconds. "
    "You keep every heart when the time is up.";

constexpr int kBgOrder = 0;
constexpr int kHoleOrder = 5;
constexpr int kItemOrder = 10;
// The lip's order lies above the items' 10 and the hole's 5, so it covers the foot of whatever
// stands in the hole.
constexpr int kLipOrder = 15;
constexpr int kCatOrder = 20;
constexpr int kPawOrder = 22;
constexpr int kFxOrder = 45;

// Three rows of three holes on the lawn, under the fence.
constexpr float kColumns[] = {-2.3f, 0.0f, 2.3f};
// Rows are 2.4 apart and columns 2.3, more than the hit box's 1.25 by 1.3, so the boxes of
// neighbouring holes don't overlap.
constexpr float kRows[] = {2.2f, -0.2f, -2.6f};
// The lip's top edge sits just above the hole's middle.
constexpr Vec2 kLipOffset{0, -0.16f};
// An item stands on its foot in the hole; its hit box, a little larger than
// its drawing, from there.
constexpr Vec2 kItemHit{1.3f, 1.25f};
// With a height of 1.25 the box runs from 0.075 below the foot to 1.175 above it.
constexpr Vec2 kItemHitCentre{0, 0.55f};
// At the bottom, clear of the holes: the cat at the side, its paws in the
// middle, their wrists behind the banner strip.
constexpr Vec2 kCatSeat{-2.3f, -5.5f};
constexpr float kCatScale = 0.8f;
constexpr Vec2 kPawPlace{0.9f, -6.1f};
constexpr float kPawScale = 0.55f;

class Builder {
public:
    explicit Builder(const MiniGameSlot& slot) : slot_(slot), world_(slot.world) {}

    MiniGame5Controller& Build() {
        GameObject& game = slot_.CreateWorld();
        GameObject* bg = AddSprite(world_, game, "bg", "minigames/game05_holes/bg_lawn", kBgOrder);
        std::vector<Vec2> holes;
        // The holes are numbered row by row from the top left: 0 is at (-2.3, 2.2), 4 at (0, -0.2)
        // and 8 at (2.3, -2.6). The list's size before the push is the new hole's number, so names
        // and spawn points share one order.
        for (float y : kRows)
            for (float x : kColumns) holes.push_back(Hole(game, static_cast<int>(holes.size()), {x, y}));
        engine::RigAnimation* model = AddFigure(world_, game, "model", slot_.content.catRig, kCatSeat, kCatScale, kCatOrder);
        engine::RigAnimation* hand = AddFigure(world_, game, "hand", slot_.content.pawRig, kPawPlace, kPawScale, kPawOrder);
        auto* effects = world_.CreateObject("effects", &game)->AddComponent<MiniGameEffects>();
        effects->sortingOrder = kFxOrder;
        UIMiniGame5Controller* ui = Hud();

        auto* controller = AddWired<MiniGame5Controller>(game, [&](MiniGame5Controller& c) {
            c.info = &slot_.info;
            c.ui = ui;
            c.bg = bg;
            c.spawnPos = holes;
            // The sprites are looked up by name once, here, and the controller works with their
            // ids.
            c.mouses = {Find("minigames/game05_holes/pop_mouse"), Find("minigames/game05_holes/pop_mouse_special"),
                        Find("minigames/game05_holes/pop_cat")};
            c.model = model;
            c.hand = hand;
            c.idle = MiniGameRigs::kSitIdle;
            c.handIdle = MiniGameRigs::kPawIdle;
            c.itemHitSize = kItemHit;
            c.itemHitCentre = kItemHitCentre;
            c.itemSortingOrder = kItemOrder;
            c.effects = effects;
            c.mouseFx = Find("minigames/frame/fx_sparkle");
            c.catFx = Find("minigames/frame/fx_puff");
        });
        // The layer had to exist before the controller could point to it, so the link back is made
        // afterwards.
        ui->game = controller;
        return *controller;
    }

private:
    engine::SpriteId Find(const char* name) const { return world_.Sprites().Find(name); }

    // The hole behind the item and its lip in front; the game's world sits at the origin.
    Vec2 Hole(GameObject& game, int k, Vec2 at) {
        GameObject* hole = AddSprite(world_, game, "hole" + std::to_string(k), "minigames/game05_holes/hole", kHoleOrder);
        hole->SetLocalPosition(at);
        // The lip is a child of its hole, so its offset counts from the hole's middle and it
        // follows if the hole is moved.
        GameObject* lip = AddSprite(world_, *hole, "lip", "minigames/game05_holes/hole_front", kLipOrder);
        lip->SetLocalPosition(kLipOffset);
        return at;
    }

    UIMiniGame5Controller* Hud() {
        return AddMiniGameHud<UIMiniGame5Controller>(slot_, "ui/minigame_holes.json", kHelpText,
                                                     [&](UIMiniGame5Controller& u, const WindowLayout& layout) {
            u.timeLine = &layout.BindObject("timeLine");
            // Taken from the layout while the scene is built, so the bar's laid-out width stays
            // known even if the bar is resized later.
            u.timeLineWidth = u.timeLine->Rect()->Size().x;
            u.timeLineTxt = &layout.Bind<engine::ui::Text>("timeLineTxt");
            u.reward = BindHeartCounter(layout);
        });
    }

    // Held by reference, which is enough because the builder is a temporary that ends with the
    // call in BuildHolesGame.
    const MiniGameSlot& slot_;
    engine::World& world_;
};

}  // namespace

MiniGame5Controller& BuildHolesGame(const MiniGameSlot& slot) { return Builder(slot).Build(); }

}  // namespace catnook
