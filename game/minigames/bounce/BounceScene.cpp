/*
 * Builds the bounce game's world and heads-up layer from the constants below and connects them.
 * The scene objects and the ui come first, then the controller that points to them, then the
 * ball's behaviour, which needs the controller. The links back, from controller to ball and from
 * ui to controller, are closed last. The positions of the lanes, walls and catch zone depend on
 * each other, because the ball reports its progress by entering and leaving these areas.
 */
#include "game/minigames/bounce/BounceScene.h"

#include <array>
#include <string>
#include <vector>

#include "engine/rig/RigAnimation.h"
#include "engine/scene/BoxCollider.h"
#include "engine/scene/CircleCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/minigames/MiniGameData.h"
#include "game/minigames/MiniGameEffects.h"
#include "game/minigames/MiniGameRigs.h"
#include "game/minigames/bounce/MiniGame10Controller.h"
#include "game/minigames/bounce/MiniGame10Go.h"
#include "game/minigames/bounce/UIMiniGame10Controller.h"
#include "game/ui/layout/WindowLayout.h"

namespace catnook {

namespace {

using engine::GameObject;
using engine::Vec2;

// The number of returns is plain text here, so it has to be changed together with
// MiniGame10Controller::kReturns.
constexpr const char* kHelpText =
    "Tap the yarn ball in the band above the paws to send it back up. Seven returns win; one miss loses.";

// Sorting orders, back to front.
constexpr int kBgOrder = 0;
constexpr int kLaneOrder = 1;
constexpr int kZoneOrder = 2;
constexpr int kCatOrder = 10;
constexpr int kPawOrder = 20;
constexpr int kBallOrder = 30;
constexpr int kFxOrder = 45;

// Layer numbers, not masks: queries shift 1 by them, so layer 1 becomes mask 2 and layer 2 becomes
// mask 4. Two layers let a tap look for the ball alone and the ball look for areas alone.
constexpr int kBallLayer = 1;
constexpr int kAreaLayer = 2;

// The upright screen, in world units.
constexpr Vec2 kScreen{7.2f, 12.8f};
// The height the lane art is taken to have; it is stretched by 12.8 / 10 = 1.28 to fill the
// screen.
constexpr float kLaneArtHeight = 10;
constexpr std::array<float, 3> kLaneX{-2.1f, 0, 2.1f};
// The ball runs to just below the top of the bottom wall, so that it meets
// the wall a moment before its move would end.
constexpr float kLaneEndY = -3.6f;
// The first descent runs 7.6 units, from 4 to -3.6, in 2.4 seconds, so it meets this edge after
// 7.5 units, at about 2.37 seconds. An edge below kLaneEndY would never be reached, and the
// descent would end with neither a return nor a miss.
constexpr float kBottomWallTop = -3.5f;
// At 3.9, a little under the height a return aims for, so the ball is surely inside the wall
// before its way up ends and the next descent is asked for.
constexpr float kTopWallBottom = MiniGame10Go::kTopY - 0.1f;
// The catch zone reaches a little below the bottom wall's top: the ball held
// there for the grace is still in it and can still be hit.
constexpr float kZoneTop = -1.9f;
constexpr float kZoneBottom = -3.9f;
// Already inside the top wall, which is why MiniGame10Go::Place records the contacts there instead
// of reacting to them.
constexpr Vec2 kBallStart{0, MiniGame10Go::kTopY};
// World units: the round a tap hits the ball in (a little larger than the drawing).
constexpr float kBallRadius = 0.7f;
constexpr Vec2 kCatSeat{0, -4.7f};
constexpr float kCatScale = 1.4f;
constexpr Vec2 kHandPlace{0, -6.0f};
constexpr float kHandScale = 0.9f;

// Seconds of each descent, the first to the seventh.
constexpr std::array<float, MiniGame10Controller::kReturns> kDescentSeconds{2.4f, 2.1f, 1.9f, 1.7f,
                                                                            1.5f, 1.35f, 1.2f};

// Keeps references to the slot and its world, so it must not outlive them; it is used as a
// temporary for a single Build call.
class Builder {
public:
    explicit Builder(const MiniGameSlot& slot) : slot_(slot), world_(slot.world) {}

    MiniGame10Controller& Build() {
        GameObject& game = slot_.CreateWorld();
        GameObject* bg = Sprite(game, "bg", "minigames/frame/bg_portrait", {0, 0}, kBgOrder);
        // Behind everything, so that a tap anywhere reaches the game.
        bg->AddComponent<engine::BoxCollider>(kScreen);
        std::vector<GameObject*> lines;
        for (size_t k = 0; k < kLaneX.size(); ++k) {
            GameObject* lane = Sprite(game, "lane" + std::to_string(k), "minigames/game10_bounce/lane", {kLaneX[k], 0},
                                      kLaneOrder);
            lane->SetLocalScale(Vec2{1, kScreen.y / kLaneArtHeight});
            // The lane's drawing is centred on the screen, so a separate empty object marks the
            // point at its lower end where a descent is headed.
            GameObject* marker = world_.CreateObject("line" + std::to_string(k), &game);
            marker->SetLocalPosition({kLaneX[k], kLaneEndY});
            lines.push_back(marker);
        }
        GameObject* zone = Sprite(game, "clickArea", "minigames/game10_bounce/catch_zone",
                                  {0, (kZoneTop + kZoneBottom) / 2}, kZoneOrder);
        // The zone spans -3.9 to -1.9: 2 units high, centred on its sprite at -2.9.
        Area(*zone, MiniGame10Go::kClickArea, {kScreen.x, kZoneTop - kZoneBottom});
        // Fills the space from 3.9 to the screen's top at 6.4: 2.5 units high, centred at 5.15.
        Area(*world_.CreateObject("topWall", &game), MiniGame10Go::kTopWall, {kScreen.x, kScreen.y / 2 - kTopWallBottom})
            ->Object()
            .SetLocalPosition({0, (kScreen.y / 2 + kTopWallBottom) / 2});
        // Fills the space from the screen's bottom at -6.4 up to -3.5: 2.9 units high, centred at
        // -4.95.
        Area(*world_.CreateObject("bottomWall", &game), MiniGame10Go::kBottomWall,
             {kScreen.x, kBottomWallTop + kScreen.y / 2})
            ->Object()
            .SetLocalPosition({0, (kBottomWallTop - kScreen.y / 2) / 2});
        engine::RigAnimation* model = Rig(game, "model", slot_.content.catRig, kCatSeat, kCatScale, kCatOrder);
        engine::RigAnimation* hand = Rig(game, "hand", slot_.content.pawRig, kHandPlace, kHandScale, kPawOrder);
        GameObject* ballObject = Sprite(game, "ball", "minigames/game10_bounce/yarn_ball", kBallStart, kBallOrder);
        ballObject->AddComponent<engine::CircleCollider>(kBallRadius)->SetLayer(kBallLayer);
        auto* effects = world_.CreateObject("effects", &game)->AddComponent<MiniGameEffects>();
        effects->sortingOrder = kFxOrder;
        // Made before the controller, which takes a pointer to it; its own pointer to the
        // controller follows at the end.
        UIMiniGame10Controller* ui = Hud();

        auto* controller = AddWired<MiniGame10Controller>(game, [&](MiniGame10Controller& c) {
            c.info = &slot_.info;
            c.ui = ui;
            c.bg = bg;
            c.lines = lines;
            c.layerMask = kBallLayer;
            // Taken as a local position because Place sets it back as one.
            c.basePosBall = ballObject->LocalPosition();
            // Both arrays are sized by kReturns, so each descent gets its own time.
            for (size_t k = 0; k < kDescentSeconds.size(); ++k) c.hard[k].ballMoveTime = kDescentSeconds[k];
            c.model = model;
            c.hand = hand;
            c.idle = MiniGameRigs::kSitIdle;
            c.handIdle = MiniGameRigs::kPawIdle;
            c.effects = effects;
            c.clickGo = world_.Sprites().Find("minigames/frame/fx_tap");
        });
        auto* ball = AddWired<MiniGame10Go>(*ballObject, [&](MiniGame10Go& b) {
            b.game = controller;
            b.areaLayer = kAreaLayer;
        });
        // Could not be set with the other fields: the ball's behaviour did not exist yet, as it
        // needs the controller itself.
        controller->ball = ball;
        ui->game = controller;
        return *controller;
    }

private:
    GameObject* Sprite(GameObject& parent, const std::string& name, const char* sprite, Vec2 at, int order) {
        GameObject* o = world_.CreateObject(name, &parent);
        o->SetLocalPosition(at);
        o->SetSortingOrder(order);
        o->AddComponent<engine::SpriteRenderer>()->SetSprite(sprite);
        return o;
    }

    // The areas share one layer and are told apart by tag, so the tag must be one of those
    // MiniGame10Go compares against. The collider is returned so that the caller can go on to
    // place its object.
    engine::BoxCollider* Area(GameObject& area, const char* tag, Vec2 size) {
        area.SetTag(tag);
        auto* col = area.AddComponent<engine::BoxCollider>(size);
        col->SetLayer(kAreaLayer);
        return col;
    }

    engine::RigAnimation* Rig(GameObject& game, const char* name, const engine::RigData& rig, Vec2 at, float scale,
                              int order) {
        GameObject* o = world_.CreateObject(name, &game);
        o->SetLocalPosition(at);
        o->SetLocalScale(scale);
        auto* anim = o->AddComponent<engine::RigAnimation>();
        anim->SetRig(&rig);
        anim->SetSortingOrder(order);
        return anim;
    }

    UIMiniGame10Controller* Hud() {
        return AddMiniGameHud<UIMiniGame10Controller>(slot_, "ui/minigame_bounce.json", kHelpText,
                                                      [&](UIMiniGame10Controller& u, const WindowLayout& layout) {
            // Only hearts are bound: a single miss ends the game, so there is no row of failures
            // to show.
            u.hearts = BindMarks(world_, layout, "heart", UIMiniGame10Controller::kWinCount, MiniGameMarkKind::Heart);
        });
    }

    const MiniGameSlot& slot_;
    engine::World& world_;
};

}  // namespace

MiniGame10Controller& BuildBounceGame(const MiniGameSlot& slot) { return Builder(slot).Build(); }

}  // namespace catnook
