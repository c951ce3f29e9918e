/*
 * Assembles the leap game in the slot it is given and returns its controller. Build creates the
 * world objects first, then the heads-up layer, then the controller, whose fields point at both;
 * the layer's link back to the controller is set last. Objects are handed over as plain pointers,
 * and sizes, places and drawing orders are the constants at the top.
 */
#include "game/minigames/leap/LeapScene.h"

#include <string>

#include "engine/rig/RigAnimation.h"
#include "engine/scene/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/minigames/MiniGameData.h"
#include "game/minigames/MiniGameEffects.h"
#include "game/minigames/MiniGameRigs.h"
#include "game/minigames/leap/MiniGame6Controller.h"
#include "game/minigames/leap/UIMiniGame6Controller.h"
#include "game/ui/layout/WindowLayout.h"

namespace catnook {

namespace {

using engine::GameObject;
using engine::Vec2;

// The five and the three are written out here, so a change to kWinCount or kLives needs a change
// to this text as well.
constexpr const char* kHelpText =
    "When the sign goes up, the cat is about to leap: tap just before it jumps to lift the perch. Five good leaps "
    "win; three misses lose.";

// Drawing orders from back to front: the perch lies behind the cat, and the effects cover both.
constexpr int kBgOrder = 0;
constexpr int kSignOrder = 5;
constexpr int kLineOrder = 8;
constexpr int kCatOrder = 10;
constexpr int kFxOrder = 45;

// World units; the size of the background's hit box.
constexpr Vec2 kScreen{12.8f, 7.2f};
// The cat sits on the floor line in the middle, the sign beside it; the
// perch hangs over it from a point below, so that its resting and raised
// heights read as local 3.2 and 4.75.
constexpr Vec2 kCatSeat{-0.6f, -2.1f};
constexpr float kCatScale = 1.3f;
constexpr Vec2 kSignPlace{2.4f, -2.1f};
// Shares the cat's x, so the perch moves straight above it. In the world the perch rests at -3.4 +
// 3.2 = -0.2 and is raised to -3.4 + 4.75 = 1.35.
constexpr Vec2 kLineRoot{-0.6f, -3.4f};

// Keeps a reference to the slot, so it must not outlive it; BuildLeapGame uses it as a temporary
// within one expression.
class Builder {
public:
    explicit Builder(const MiniGameSlot& slot) : slot_(slot), world_(slot.world) {}

    MiniGame6Controller& Build() {
        GameObject& game = slot_.CreateWorld();
        GameObject* bg = AddSprite(world_, game, "bg", "minigames/frame/bg_landscape", kBgOrder);
        // Behind everything, so that a tap anywhere is the game's.
        bg->AddComponent<engine::BoxCollider>(kScreen);
        engine::RigAnimation* model = AddFigure(world_, game, "model", slot_.content.catRig, kCatSeat, kCatScale, kCatOrder);
        GameObject* sign = AddSprite(world_, game, "notiObj", "minigames/game06_leap/sign_warning", kSignOrder);
        sign->SetLocalPosition(kSignPlace);
        // Hidden until the controller's first wait runs out and it shows the warning.
        sign->SetActive(false);
        GameObject* lineRoot = world_.CreateObject("lineRoot", &game);
        lineRoot->SetLocalPosition(kLineRoot);
        GameObject* line = AddSprite(world_, *lineRoot, "line", "minigames/game06_leap/bar", kLineOrder);
        // A local height under lineRoot. The controller moves the perch by local position too, so
        // this parent can be shifted without touching kLineDownY or kLineUpY.
        line->SetLocalPosition({0, MiniGame6Controller::kLineDownY});
        auto* effects = world_.CreateObject("effects", &game)->AddComponent<MiniGameEffects>();
        effects->sortingOrder = kFxOrder;
        std::vector<GameObject*> lives;
        // Hud fills lives as well as returning the layer, so it has to run before the controller
        // copies the list below.
        UIMiniGame6Controller* ui = Hud(lives);

        // The controller's Awake registers callbacks on model, so model has to be set before Awake
        // runs; that is why the fields are filled in this callback.
        auto* controller = AddWired<MiniGame6Controller>(game, [&](MiniGame6Controller& c) {
            c.info = &slot_.info;
            c.ui = ui;
            c.bg = bg;
            c.model = model;
            c.idle = MiniGameRigs::kSitIdle;
            c.jump = MiniGameRigs::kLeap;
            c.notiObj = sign;
            c.l = lives;
            c.line = line;
            c.effects = effects;
            c.clickGo = world_.Sprites().Find("minigames/frame/fx_tap");
            c.missFx = world_.Sprites().Find("minigames/frame/fx_puff");
        });
        ui->game = controller;
        return *controller;
    }

private:
    UIMiniGame6Controller* Hud(std::vector<GameObject*>& lives) {
        return AddMiniGameHud<UIMiniGame6Controller>(slot_, "ui/minigame_leap.json", kHelpText,
                                                     [&](UIMiniGame6Controller& u, const WindowLayout& layout) {
            // The order matters: the controller switches the lives off by index, life0 first, and
            // expects kLives entries.
            for (int k = 0; k < MiniGame6Controller::kLives; ++k)
                lives.push_back(&layout.BindObject("life" + std::to_string(k)));
            // Binds as many hearts as the win needs, because the layer reports the win when its
            // filled count equals kWinCount.
            u.hearts = BindMarks(world_, layout, "heart", UIMiniGame6Controller::kWinCount, MiniGameMarkKind::Heart);
        });
    }

    const MiniGameSlot& slot_;
    engine::World& world_;
};

}  // namespace

MiniGame6Controller& BuildLeapGame(const MiniGameSlot& slot) { return Builder(slot).Build(); }

}  // namespace catnook
