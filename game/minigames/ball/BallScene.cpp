/*
 * Builds the ball game's objects in code and wires them together. A short-lived builder makes the
 * background, the ball and the cat with its rig, then the heads-up layer, and last the controller,
 * which gets all of these along with the places and animation names it works with. The layer's
 * link back to the controller closes the circle.
 */
#include "game/minigames/ball/BallScene.h"

#include "engine/rig/RigAnimation.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/minigames/MiniGameData.h"
#include "game/minigames/MiniGameRigs.h"
#include "game/minigames/ball/MiniGame8Controller.h"
#include "game/minigames/ball/UIMiniGame8Controller.h"
#include "game/ui/layout/WindowLayout.h"

namespace catnook {

namespace {

using engine::GameObject;
using engine::Vec2;

constexpr const char* kHelpText =
    "The ball keeps rolling one way: tilt back to keep it steady. When the time is up it must lean inside the green. Five steady turns win.";

constexpr int kBgOrder = 0;
constexpr int kBallOrder = 5;
constexpr int kCatOrder = 10;

// The ball rests on the floor line; the cat stands on its top.
constexpr Vec2 kBallPlace{0, -1.4f};
// The height of the cat's feet in world units, 1.06 above the ball's place at -1.4. The controller
// gets the same value, so both must agree on where the cat stands.
constexpr float kCatFeet = -0.34f;
constexpr float kCatScale = 1.2f;
// A fall lands the cat on the floor line beside the ball.
constexpr Vec2 kFallTo{1.9f, -2.2f};

// Holds the slot and its world only by reference, so it must not outlive the slot. BuildBallGame
// uses it as a temporary within a single expression.
class Builder {
public:
    explicit Builder(const MiniGameSlot& slot) : slot_(slot), world_(slot.world) {}

    MiniGame8Controller& Build() {
        GameObject& game = slot_.CreateWorld();
        GameObject* bg = AddSprite(world_, game, "bg", "minigames/frame/bg_landscape", kBgOrder);
        GameObject* ball = world_.CreateObject("ball", &game);
        ball->SetLocalPosition(kBallPlace);
        ball->SetSortingOrder(kBallOrder);
        ball->AddComponent<engine::SpriteRenderer>()->SetSprite("minigames/game08_ball/ball");
        // The cat hangs under the game and not under the ball, so turning the ball doesn't carry
        // it along.
        GameObject* cat = world_.CreateObject("cat", &game);
        cat->SetLocalPosition({MiniGame8Controller::kCatSide, kCatFeet});
        GameObject* model = world_.CreateObject("model", cat);
        // The scale sits on the model, which leaves the cat object at scale 1 for the controller
        // to place.
        model->SetLocalScale(kCatScale);
        auto* anim = model->AddComponent<engine::RigAnimation>();
        anim->SetRig(&slot_.content.catRig);
        anim->SetSortingOrder(kCatOrder);
        // Takes the rig's first skin, so the rig must have at least one.
        anim->SetSkin(slot_.content.catRig.skins.front().name);
        // Made before the controller, whose wiring stores this pointer.
        UIMiniGame8Controller* ui = Hud();

        auto* controller = AddWired<MiniGame8Controller>(game, [&](MiniGame8Controller& c) {
            // The controller keeps the addresses of the slot's info and input, so both must live
            // as long as it does.
            c.info = &slot_.info;
            c.ui = ui;
            c.bg = bg;
            c.input = &slot_.content.input;
            c.ball = ball;
            c.cat = cat;
            c.anim = anim;
            c.idle = MiniGameRigs::kBallIdle;
            c.fail = MiniGameRigs::kBallFail;
            c.fail2 = MiniGameRigs::kBallFall;
            c.catFeet = kCatFeet;
            c.fallTo = kFallTo;
            // The restart key is handed on from the content's developer setting, not decided here.
            c.restartKey = slot_.content.developerKeys;
        });
        ui->game = controller;
        return *controller;
    }

private:
    UIMiniGame8Controller* Hud() {
        return AddMiniGameHud<UIMiniGame8Controller>(slot_, "ui/minigame_ball.json", kHelpText,
                                                     [&](UIMiniGame8Controller& u, const WindowLayout& layout) {
            // The layout must hold as many hearts and bolts as the layer's win and lose counts ask
            // for.
            u.hearts = BindMarks(world_, layout, "heart", UIMiniGame8Controller::kWinCount, MiniGameMarkKind::Heart);
            u.bolts = BindMarks(world_, layout, "bolt", UIMiniGame8Controller::kLoseCount, MiniGameMarkKind::Bolt);
            u.leftIm = &layout.BindObject("leftIm");
            u.rightIm = &layout.BindObject("rightIm");
            // One width serves both gauges and is read from the left one, so the layout should
            // keep the two equally wide.
            u.gaugeWidth = u.leftIm->Rect()->Size().x;
            u.timeLine = &layout.BindObject("timeLine");
            u.timeLineWidth = u.timeLine->Rect()->Size().x;
            u.timeLineTxt = &layout.Bind<engine::ui::Text>("timeLineTxt");
        });
    }

    const MiniGameSlot& slot_;
    engine::World& world_;
};

}  // namespace

MiniGame8Controller& BuildBallGame(const MiniGameSlot& slot) { return Builder(slot).Build(); }

}  // namespace catnook
