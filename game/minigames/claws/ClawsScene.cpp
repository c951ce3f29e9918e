/*
 * Builds the claw-trimming game under one root object: backdrop, cat, two clawed paws, clipper,
 * finger trail, effects and marks. The paws come before the controller, because building them
 * collects the claws that the controller is handed. The rest is wiring by pointer: the controller
 * gets the rigs, the clipper and the marks, the marks get the controller back, and each claw gets
 * the root to fly under. In play, swipes find claws and paws by the layer and tag set here, so
 * both must agree with what the controller looks for.
 */
#include "game/minigames/claws/ClawsScene.h"

#include <array>
#include <string>
#include <vector>

#include "engine/physics/Rigidbody.h"
#include "engine/rig/RigAnimation.h"
#include "engine/scene/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PolygonCollider.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/minigames/MiniGameData.h"
#include "game/minigames/MiniGameEffects.h"
#include "game/minigames/MiniGameRigs.h"
#include "game/minigames/claws/FingerTrail.h"
#include "game/minigames/claws/LegCat.h"
#include "game/minigames/claws/MiniGame1Controller.h"
#include "game/minigames/claws/UIMiniGame1Controller.h"
#include "game/ui/layout/WindowLayout.h"

namespace catnook {

namespace {

using engine::GameObject;
using engine::Vec2;

// The counts are spelled out in words, so this text has to change together with kWinCount and
// kLoseCount of the marks.
constexpr const char* kHelpText =
    "Swipe across a claw to trim it. Mind the paw: touching it is a miss. Trim ten claws; five misses and the game is lost.";

// Sorting orders, back to front.
constexpr int kBgOrder = 0;
constexpr int kCatOrder = 10;
constexpr int kClawOrder = 19;  // behind the toes, so a claw's base hides in its toe
constexpr int kPawOrder = 20;
constexpr int kFlyingOrder = 30;
// Just below the clipper, so the sparkles pass under it.
constexpr int kTrailOrder = 39;
constexpr int kClipperOrder = 40;
constexpr int kFxOrder = 45;

// The claws and paws are hit on their own layer; cut claws fly on another
// one, so that nothing finds them again.
constexpr int kTargetLayer = 1;
// The controller turns its target layer into a bit mask, 1u << 1 = 2; a claw on layer 2 has bit 4
// and falls outside it. The two numbers must therefore stay different.
constexpr int kFlyingLayer = 2;

// The screen of the landscape games, in world units.
constexpr Vec2 kScreen{12.8f, 7.2f};
// The cat sits on the floor line at the left; the paws stand big in front,
// their wrists behind the banner strip at the bottom.
constexpr Vec2 kCatSeat{-4.7f, -2.1f};
constexpr float kCatScale = 1.3f;
constexpr Vec2 kHandPlace{1.1f, -3.0f};
// Also enters the claws' density below, so that resizing the paws leaves a claw's mass alone.
constexpr float kHandScale = 1.5f;
constexpr Vec2 kClipperRest{4.6f, -1.0f};

// The paw's outline (paw_big, from its wrist, in the paw's own units).
const std::vector<Vec2> kPawOutline{{-0.4f, 0.0f}, {0.4f, 0.0f},   {0.62f, 1.0f},  {0.68f, 1.46f},
                                    {0.35f, 1.9f}, {-0.35f, 1.9f}, {-0.68f, 1.46f}, {-0.62f, 1.0f}};

// A claw on its socket of paw_big (the art's sockets: the four toes and the
// dew claw), with the way it flies when cut by a swipe to the right.
struct ClawPlace {
    // Measured from the paw bone, in the same units as the outline. The sockets lie inside the
    // outline, so a claw's base overlaps the paw's collider.
    Vec2 socket;
    float rotation;  // degrees, counter-clockwise
    // Not a unit vector: its length counts towards the push. With LegCat's forceAdd of 200, {0.45,
    // 1.2} gives a push of (90, 240) before the random share.
    Vec2 direction;
    float torque;
};
// One table serves both paws, and the index ends up in the claw's name. Its size also sets the
// length of each row of hearts, so twice the size must equal kWinCount (2 * 5 = 10), or the win
// would not fall on the last claw.
constexpr std::array<ClawPlace, 5> kClaws{{
    {{-0.5f, 1.62f}, 28, {0.45f, 1.2f}, 22},
    {{-0.2f, 1.87f}, 8, {0.6f, 1.3f}, 26},
    {{0.2f, 1.87f}, -8, {0.7f, 1.25f}, 24},
    {{0.5f, 1.62f}, -28, {0.8f, 1.1f}, 20},
    {{-0.38f, 0.7f}, 70, {0.5f, 0.9f}, 30},
}};
// The claw's hit box from its base (a little larger than the drawing, for fingers).
constexpr Vec2 kClawHitSize{0.36f, 0.5f};
// With a height of 0.5 the box runs from -0.06 to 0.44 along the claw, so it starts slightly below
// the base and leaves no gap at the toe.
constexpr Vec2 kClawHitCentre{0.0f, 0.19f};
// A claw weighs the same whatever its size on screen.
constexpr float kClawMass = 0.8f;

// Used for a single Build: legs_ grows as claws are made, so a second run would hand over the
// first run's claws as well.
class Builder {
public:
    explicit Builder(const MiniGameSlot& slot) : slot_(slot), world_(slot.world) {}

    MiniGame1Controller& Build() {
        GameObject& game = slot_.CreateWorld();
        GameObject* bg = Bg(game);
        engine::RigAnimation* model = Cat(game);
        // Fills legs_ on the way, the five left claws first and then the five right ones, so it
        // has to run before the controller takes the list.
        engine::RigAnimation* hand = Paws(game);
        // Gets no place here; the controller's PreloadGame moves it to moveRest.
        GameObject* clipper = world_.CreateObject("clipper", &game);
        clipper->SetSortingOrder(kClipperOrder);
        clipper->AddComponent<engine::SpriteRenderer>()->SetSprite("minigames/game01_claws/clipper");
        // The dot sprite and the sorting order must be set before the trail wakes, because its
        // Awake makes the dots from them.
        auto* trail = AddWired<FingerTrail>(*world_.CreateObject("trail", &game), [&](FingerTrail& t) {
            t.dot = Sprite("minigames/frame/fx_trail");
            t.sortingOrder = kTrailOrder;
        });
        auto* effects = world_.CreateObject("effects", &game)->AddComponent<MiniGameEffects>();
        effects->sortingOrder = kFxOrder;
        UIMiniGame1Controller* ui = Hud();

        // Sits on the root object itself. Its Awake hooks callbacks onto model and hand, so both
        // pointers have to be filled in by then.
        auto* controller = AddWired<MiniGame1Controller>(game, [&](MiniGame1Controller& c) {
            // Only the address is kept, so the info must live as long as the controller, which
            // reads its music and the marks its reward.
            c.info = &slot_.info;
            c.ui = ui;
            c.bg = bg;
            c.model = model;
            c.hand = hand;
            c.idle = MiniGameRigs::kClawIdle;
            c.cut = MiniGameRigs::kClawCut;
            c.fail = MiniGameRigs::kClawFail;
            c.idle2 = MiniGameRigs::kPawIdle2;
            // Copies the list, so the controller's claws outlast this builder.
            c.legs = legs_;
            c.move = clipper;
            c.moveRest = kClipperRest;
            c.particle = trail;
            c.effects = effects;
            c.cutFx = Sprite("minigames/game01_claws/fx_snip");
            c.missFx = Sprite("minigames/frame/fx_puff");
            c.targetLayer = kTargetLayer;
        });
        // The marks were made first because the controller needs them; the link back can only be
        // closed now. Without it the tenth heart or the fifth bolt would call through null.
        ui->game = controller;
        // A claw is built knowing only its paw bone, so the root is filled in afterwards. Remove
        // hangs the cut claw there, out of reach of the paw's movement.
        for (LegCat* leg : legs_) leg->flightParent = &game;
        return *controller;
    }

private:
    engine::SpriteId Sprite(const char* name) const { return world_.Sprites().Find(name); }

    GameObject* Bg(GameObject& game) {
        GameObject* bg = world_.CreateObject("bg", &game);
        bg->SetSortingOrder(kBgOrder);
        bg->AddComponent<engine::SpriteRenderer>()->SetSprite("minigames/frame/bg_landscape");
        // Behind everything, so that a swipe may start anywhere.
        bg->AddComponent<engine::BoxCollider>(kScreen);
        return bg;
    }

    // The cat at the side only reacts: the controller plays the idle, cut and fail moves on the
    // rig returned here.
    engine::RigAnimation* Cat(GameObject& game) {
        GameObject* cat = world_.CreateObject("model", &game);
        cat->SetLocalPosition(kCatSeat);
        cat->SetLocalScale(kCatScale);
        auto* model = cat->AddComponent<engine::RigAnimation>();
        model->SetRig(&slot_.content.catRig);
        model->SetSortingOrder(kCatOrder);
        return model;
    }

    // Both paws belong to one rig, so a single idle animation moves them together and the claws
    // hung on its bones go along.
    engine::RigAnimation* Paws(GameObject& game) {
        GameObject* object = world_.CreateObject("hand", &game);
        object->SetLocalPosition(kHandPlace);
        object->SetLocalScale(kHandScale);
        auto* hand = object->AddComponent<engine::RigAnimation>();
        // Set before the bones are asked for, since the paws are built onto them.
        hand->SetRig(&slot_.content.pawRig);
        hand->SetSortingOrder(kPawOrder);
        Paw(*hand->Bone(MiniGameRigs::kPawLeft), "pawLeft", "leftClaw", false);
        Paw(*hand->Bone(MiniGameRigs::kPawRight), "pawRight", "rightClaw", true);
        return hand;
    }

    // The collider and the claws become siblings under the bone. The tag tells the controller that
    // a hit here is a miss, unless a claw lies at the same point.
    void Paw(GameObject& bone, const char* name, const std::string& clawName, bool isRight) {
        GameObject* paw = world_.CreateObject(name, &bone);
        paw->SetTag(MiniGame1Controller::kPawTag);
        paw->SetSortingOrder(kPawOrder);
        paw->AddComponent<engine::PolygonCollider>(kPawOutline)->SetLayer(kTargetLayer);
        // Gives names such as "leftClaw0" to "leftClaw4".
        for (size_t k = 0; k < kClaws.size(); ++k) Claw(bone, clawName + std::to_string(k), kClaws[k], isRight);
    }

    // Object, collider, body and LegCat share one object, so a collider hit by a swipe leads
    // straight to its LegCat.
    void Claw(GameObject& paw, const std::string& name, const ClawPlace& place, bool isRight) {
        GameObject* claw = world_.CreateObject(name, &paw);
        claw->SetTag(MiniGame1Controller::kClawTag);
        claw->SetLocalPosition(place.socket);
        claw->SetLocalRotation(place.rotation);
        claw->AddComponent<engine::SpriteRenderer>()->SetSprite("minigames/game01_claws/claw");
        auto* col = claw->AddComponent<engine::BoxCollider>(kClawHitSize);
        col->SetOffset(kClawHitCentre);
        // Density is mass over the area in world units: 0.36 * 0.5 * 1.5 * 1.5 = 0.405, and 0.8 /
        // 0.405 is about 1.98. Leaving out the scale would make the claw 2.25 times as heavy and
        // its flight weaker.
        const float area = kClawHitSize.x * kClawHitSize.y * kHandScale * kHandScale;
        col->SetMaterial({kClawMass / area, 0.4f, 0});
        // Kinematic while on the paw, so gravity does not pull it off its socket; Remove turns it
        // dynamic.
        auto* body = claw->AddComponent<engine::Rigidbody>(engine::BodyType::Kinematic);
        legs_.push_back(AddWired<LegCat>(*claw, [&](LegCat& leg) {
            leg.r2 = body;
            leg.col = col;
            leg.direction = place.direction;
            leg.torque = place.torque;
            leg.parent = &paw;
            // The same socket and rotation as set above, kept so that SetUp can put the claw back
            // after it has flown.
            leg.defaultPos = place.socket;
            leg.defaultRot = place.rotation;
            // Decides which row of hearts the cut fills.
            leg.isRight = isRight;
            leg.onPawLayer = kTargetLayer;
            leg.flyingLayer = kFlyingLayer;
            leg.onPawSortingOrder = kClawOrder;
            leg.flyingSortingOrder = kFlyingOrder;
        }));
    }

    UIMiniGame1Controller* Hud() {
        return AddMiniGameHud<UIMiniGame1Controller>(slot_, "ui/minigame_claws.json", kHelpText,
                                                     [&](UIMiniGame1Controller& u, const WindowLayout& layout) {
            // One heart per claw of that paw, hence the table's size and not a number of its own.
            u.leftHearts = BindMarks(world_, layout, "leftHeart", kClaws.size(), MiniGameMarkKind::Heart);
            u.rightHearts = BindMarks(world_, layout, "rightHeart", kClaws.size(), MiniGameMarkKind::Heart);
            u.bolts = BindMarks(world_, layout, "bolt", UIMiniGame1Controller::kLoseCount, MiniGameMarkKind::Bolt);
        });
    }

    const MiniGameSlot& slot_;
    engine::World& world_;
    // Plain pointers to components that live on the claws' objects; nothing is owned here.
    std::vector<LegCat*> legs_;
};

}  // namespace

// The builder is gone after this call, while the controller it returns lives on the game's root
// object.
MiniGame1Controller& BuildClawsGame(const MiniGameSlot& slot) { return Builder(slot).Build(); }

}  // namespace catnook
