/*
 * Assembles the paw game's world and its heads-up layer and wires them to the controller. Builder
 * creates the background, the cat, the paws, the sign and the effects first, then the layer, and
 * last the controller, which takes pointers to all of them. The layer gets its pointer back to the
 * controller once that exists. The constants at the top hold the layout in world units.
 */
#include "game/minigames/paws/PawsScene.h"

#include <vector>

#include "engine/rig/RigAnimation.h"
#include "engine/scene/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/minigames/MiniGameData.h"
#include "game/minigames/MiniGameEffects.h"
#include "game/minigames/MiniGameRigs.h"
#include "game/minigames/paws/MiniGame11Controller.h"
#include "game/minigames/paws/UIMinigame11Controller.h"
#include "game/ui/layout/WindowLayout.h"

namespace catnook {

namespace {

using engine::GameObject;
using engine::Vec2;

// Shown on the help page. It states the controller's rules, so a change to the hiss or to the
// payout has to be repeated here.
constexpr const char* kHelpText =
    "Tap the paws for hearts. After the warning sign the cat hisses: a tap then ends the game. You keep your hearts.";

// Higher orders draw in front: the paws cover the cat, the sign covers both, and tap effects lie
// over everything else here.
constexpr int kBgOrder = 0;
constexpr int kCatOrder = 10;
constexpr int kPawOrder = 20;
constexpr int kSignOrder = 30;
constexpr int kFxOrder = 45;

// The landscape screen, in world units.
constexpr Vec2 kScreen{12.8f, 7.2f};
constexpr Vec2 kCatSeat{0, -2.1f};
constexpr float kCatScale = 1.9f;
// The pads stand on their wrists at the bottom of the screen, in front of the cat.
constexpr float kPawX = 1.25f;
// The screen's lower edge is at -7.2 / 2 = -3.6, so the wrists sit 0.1 below it and their cut ends
// stay out of view.
constexpr float kPawY = -3.7f;
// Their tap box from the wrist (the pads are 1.6 by 2.2 units).
constexpr Vec2 kPawHitSize{1.5f, 2.1f};
// Half the box height, which puts the lower edge of the box on the wrist. With kPawX the right box
// spans x from 0.5 to 2.0, so the two boxes leave a gap of one unit between them.
constexpr Vec2 kPawHitCentre{0, 1.05f};
constexpr Vec2 kSignPlace{2.4f, 1.9f};

// Lives for a single Build call. It keeps a reference to the slot, which must therefore outlast
// it.
class Builder {
public:
    explicit Builder(const MiniGameSlot& slot) : slot_(slot), world_(slot.world) {}

    MiniGame11Controller& Build() {
        GameObject& game = slot_.CreateWorld();
        GameObject* bg = AddSprite(world_, game, "bg", "minigames/frame/bg_landscape", kBgOrder);
        // Behind everything, so that a tap anywhere reaches the game.
        bg->AddComponent<engine::BoxCollider>(kScreen);

        auto* model = AddFigure(world_, game, "model", slot_.content.catRig, kCatSeat, kCatScale, kCatOrder);

        const std::vector<GameObject*> paws{Paw(game, "pawLeft", -kPawX, false), Paw(game, "pawRight", kPawX, true)};
        // Starts hidden; the controller switches it on for the warning and off again when the hiss
        // begins.
        GameObject* sign = world_.CreateObject("notiObj", &game);
        sign->SetLocalPosition(kSignPlace);
        sign->SetSortingOrder(kSignOrder);
        sign->AddComponent<engine::SpriteRenderer>()->SetSprite("minigames/game11_paws/sign_hiss");
        sign->SetActive(false);
        auto* effects = world_.CreateObject("effects", &game)->AddComponent<MiniGameEffects>();
        effects->sortingOrder = kFxOrder;
        UIMinigame11Controller* ui = Hud();

        // The lambda borrows local variables by reference, so it has to run before Build returns.
        auto* controller = AddWired<MiniGame11Controller>(game, [&](MiniGame11Controller& c) {
            c.info = &slot_.info;
            c.ui = ui;
            c.bg = bg;
            c.model = model;
            c.idle = MiniGameRigs::kSitIdle;
            c.uoa = MiniGameRigs::kHiss;
            c.uoaShake = MiniGameRigs::kShake;
            c.paws = paws;
            c.pawRig = &slot_.content.pawRig;
            c.notiObj = sign;
            c.effects = effects;
            c.clickGo = world_.Sprites().Find("minigames/frame/fx_tap");
            c.heartFx = world_.Sprites().Find("minigames/frame/fx_heart");
        });
        // Set last because each side points to the other and the layer is built first.
        ui->game = controller;
        return *controller;
    }

private:
    // The paw object is the middle of the pads, where taps go; its picture
    // stands on its wrist below.
    GameObject* Paw(GameObject& game, const char* name, float x, bool mirrored) {
        GameObject* paw = world_.CreateObject(name, &game);
        // The object sits at y = -3.7 + 1.05 = -2.65, the middle of the pads. Scaling it for the
        // hiss therefore shrinks picture and tap box around that middle, not around the wrist.
        paw->SetLocalPosition({x, kPawY + kPawHitCentre.y});
        paw->SetTag(MiniGame11Controller::kPawTag);
        paw->AddComponent<engine::BoxCollider>(kPawHitSize);
        // The picture hangs on a child, moved back down by the same 1.05 so that its wrist lands
        // on kPawY. The controller finds the renderer by searching the paw's children.
        GameObject* pads = world_.CreateObject("pads", paw);
        pads->SetLocalPosition({0, -kPawHitCentre.y});
        pads->SetSortingOrder(kPawOrder);
        auto* renderer = pads->AddComponent<engine::SpriteRenderer>();
        // A first picture, replaced when ChangeCatInGame finds the chosen cat's pads.
        renderer->SetSprite("minigames/skins/mochi/paw_beans");
        renderer->SetFlipX(mirrored);
        return paw;
    }

    UIMinigame11Controller* Hud() {
        return AddMiniGameHud<UIMinigame11Controller>(slot_, "ui/minigame_paws.json", kHelpText,
                                                      [&](UIMinigame11Controller& u, const WindowLayout& layout) {
            u.loveReward = &layout.Bind<engine::ui::Text>("loveReward");
            u.rewardHeart = &layout.Bind<engine::ui::Image>("loveCounter");
            u.timeLine = &layout.BindObject("timeLine");
            // The full width is measured here, before the time bar is first updated, because later
            // updates need it as the reference for a full clock.
            u.timeLineWidth = u.timeLine->Rect()->Size().x;
            u.timeLineTxt = &layout.Bind<engine::ui::Text>("timeLineTxt");
        });
    }

    const MiniGameSlot& slot_;
    engine::World& world_;
};

}  // namespace

MiniGame11Controller& BuildPawsGame(const MiniGameSlot& slot) { return Builder(slot).Build(); }

}  // namespace catnook
