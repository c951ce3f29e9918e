/*
 * Builds the spots game in its slot: a background, the cat as four separate rigs, one for each
 * pose, the effects, the heads-up layer and the controller. Each rig gets box colliders on the
 * parts its pose shows and two sets of spots as children. Poses and spots all start hidden, and
 * the controller's ShowPose later switches on one pose and one set. The tags and the shared layer
 * given here are what the controller's Check tells hits from misses by, and the arrays handed to
 * it all use the same pose index.
 */
#include "game/minigames/spots/SpotsScene.h"

#include <array>
#include <string>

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
#include "game/minigames/spots/MiniGame3Controller.h"
#include "game/minigames/spots/UIMiniGame3Controller.h"
#include "game/ui/layout/WindowLayout.h"

namespace catnook {

namespace {

using engine::GameObject;
using engine::Vec2;

constexpr const char* kHelpText =
    "The cat strikes a new pose every few seconds. Tap the glowing spots on it, not the rest of the cat. Find five spots; five misses and the game is lost.";

// The spots must lie above the cat, and the effects above the spots.
constexpr int kBgOrder = 0;
constexpr int kCatOrder = 10;
constexpr int kSpotOrder = 20;
constexpr int kFxOrder = 45;
// One layer for cat and spots alike, since a tap is looked up with a single query and told apart
// by tag.
constexpr int kTargetLayer = 1;

// The cat stands big in the middle, on the floor line.
constexpr Vec2 kCatPlace{0.3f, -2.1f};
constexpr float kCatScale = 2.1f;
// World units: the round a spot is tapped in.
constexpr float kSpotRadius = 0.38f;

// The spots of each pose, from the cat's ground point in the rig's own units:
// two sets of three, one chosen each time the pose shows. Each lies on a part
// of the cat, or a tap on it would find no cat.
using SpotSet = std::array<Vec2, 3>;
// Indexed by pose, set and spot: kSpots[1][0][2] is {0.8, 0.3}. The rows follow the order of
// MiniGameRigs::kSpotPoses, so reordering one means reordering the other.
constexpr std::array<std::array<SpotSet, 2>, MiniGame3Controller::kPoseCount> kSpots{{
    {{{{{0, 1.05f}, {0, 0.45f}, {0.55f, 0.2f}}}, {{{-0.3f, 1.45f}, {0.14f, 0.1f}, {-0.35f, 0.35f}}}}},
    {{{{{-0.45f, 0.7f}, {0.25f, 0.55f}, {0.8f, 0.3f}}}, {{{-0.6f, 0.5f}, {-0.55f, 0.1f}, {0.6f, 0.35f}}}}},
    {{{{{0.2f, 0.75f}, {0.05f, 1.15f}, {0, 0.35f}}}, {{{0.3f, 1.38f}, {-0.2f, 0.1f}, {0.5f, 0.3f}}}}},
    {{{{{-0.55f, 0.95f}, {0.15f, 0.65f}, {0.8f, 0.85f}}}, {{{-0.7f, 0.8f}, {-0.45f, 0.1f}, {0.5f, 0.1f}}}}},
}};

class Builder {
public:
    explicit Builder(const MiniGameSlot& slot) : slot_(slot), world_(slot.world) {}

    MiniGame3Controller& Build() {
        GameObject& game = slot_.CreateWorld();
        GameObject* bg = world_.CreateObject("bg", &game);
        bg->SetSortingOrder(kBgOrder);
        bg->AddComponent<engine::SpriteRenderer>()->SetSprite("minigames/frame/bg_landscape");
        std::array<engine::RigAnimation*, MiniGame3Controller::kPoseCount> anims{};
        std::array<StatePosition, MiniGame3Controller::kPoseCount> state1, state2;
        for (size_t k = 0; k < anims.size(); ++k) {
            // The pose comes first because both of its sets are made as its children.
            anims[k] = Pose(game, k);
            state1[k] = Spots(*anims[k], kSpots[k][0]);
            state2[k] = Spots(*anims[k], kSpots[k][1]);
        }
        auto* effects = world_.CreateObject("effects", &game)->AddComponent<MiniGameEffects>();
        effects->sortingOrder = kFxOrder;
        UIMiniGame3Controller* ui = Hud();

        auto* controller = AddWired<MiniGame3Controller>(game, [&](MiniGame3Controller& c) {
            c.info = &slot_.info;
            c.ui = ui;
            c.bg = bg;
            c.anims = anims;
            // The same names that Pose measured the colliders with, so the boxes fit the pose that
            // is played.
            for (size_t k = 0; k < anims.size(); ++k) c.idle[k] = MiniGameRigs::kSpotPoses[k];
            c.rug = MiniGameRigs::kShake;
            c.state1 = state1;
            c.state2 = state2;
            c.effects = effects;
            c.fx = world_.Sprites().Find("minigames/frame/fx_sparkle");
            c.missFx = world_.Sprites().Find("minigames/frame/fx_puff");
            c.targetLayer = kTargetLayer;
        });
        // The layer was made before the controller, so its pointer back can only be set here.
        ui->game = controller;
        return *controller;
    }

private:
    // The cat in one pose, every part it shows a collider of the cat.
    engine::RigAnimation* Pose(GameObject& game, size_t k) {
        GameObject* cat = world_.CreateObject("pose" + std::to_string(k), &game);
        cat->SetLocalPosition(kCatPlace);
        cat->SetLocalScale(kCatScale);
        // Hidden until ShowPose picks it; otherwise four cats would stand on the same place.
        cat->SetActive(false);
        auto* anim = cat->AddComponent<engine::RigAnimation>();
        const engine::RigData& rig = slot_.content.catRig;
        anim->SetRig(&rig);
        anim->SetSortingOrder(kCatOrder);
        // Any skin measures the parts: they are drawn at one size in every coat.
        anim->SetSkin(rig.skins.front().name);
        const char* poseName = MiniGameRigs::kSpotPoses[k];
        anim->Play(poseName);
        // The rig must hold a pose of this name, as the index found goes straight into poses.
        const engine::RigPose& pose = rig.poses[static_cast<size_t>(rig.FindPose(poseName))];
        for (size_t b = 0; b < rig.bones.size(); ++b) {
            // rest runs parallel to the rig's bones. A bone hidden in this pose, or with no part
            // to draw, gets no collider, so a tap there does not count as the cat.
            if (!pose.rest[b].visible || pose.rest[b].part < 0) continue;
            const std::string& name = rig.bones[b].name;
            // The drawing need not be centred on its bone, so the box takes both size and offset
            // from it. Bounds from (0, -0.1) to (0.6, 0.1) give a box of 0.6 by 0.2, moved by
            // (0.3, 0).
            const engine::Rect drawn = anim->Slot(name)->LocalBounds();
            GameObject* part = anim->Bone(name);
            part->SetTag(MiniGame3Controller::kCatTag);
            auto* col = part->AddComponent<engine::BoxCollider>(drawn.Size());
            col->SetOffset(drawn.Center());
            col->SetLayer(kTargetLayer);
        }
        return anim;
    }

    StatePosition Spots(engine::RigAnimation& cat, const SpotSet& places) {
        StatePosition set;
        for (size_t i = 0; i < places.size(); ++i) {
            GameObject* spot = world_.CreateObject("spot" + std::to_string(i), &cat.Object());
            spot->SetLocalPosition(places[i]);
            // Cancels the cat's scale, 2.1 times 1 / 2.1 being 1, so that the spot's art and
            // kSpotRadius count in world units. Only the spot's place still grows with the cat.
            spot->SetLocalScale(1 / kCatScale);
            spot->SetSortingOrder(kSpotOrder);
            spot->AddComponent<engine::SpriteRenderer>()->SetSprite("minigames/game03_poses/spot");
            // The collider must stay a direct child of the spot: the controller hides the parent
            // of the collider that was tapped.
            GameObject* hit = world_.CreateObject("spotHit", spot);
            hit->SetTag(MiniGame3Controller::kSpotTag);
            hit->AddComponent<engine::CircleCollider>(kSpotRadius)->SetLayer(kTargetLayer);
            spot->SetActive(false);
            // The set lists the drawn spots, not the colliders, so switching an entry switches the
            // picture and its tap area together.
            set.cols.push_back(spot);
        }
        return set;
    }

    UIMiniGame3Controller* Hud() {
        return AddMiniGameHud<UIMiniGame3Controller>(slot_, "ui/minigame_marks.json", kHelpText,
                                                     [&](UIMiniGame3Controller& u, const WindowLayout& layout) {
            // The numbers of marks are the win and lose limits themselves, so the layout must hold
            // a heart and a bolt for each.
            u.hearts = BindMarks(world_, layout, "heart", UIMiniGame3Controller::kWinCount, MiniGameMarkKind::Heart);
            u.bolts = BindMarks(world_, layout, "bolt", UIMiniGame3Controller::kLoseCount, MiniGameMarkKind::Bolt);
        });
    }

    const MiniGameSlot& slot_;
    engine::World& world_;
};

}  // namespace

MiniGame3Controller& BuildSpotsGame(const MiniGameSlot& slot) { return Builder(slot).Build(); }

}  // namespace catnook
