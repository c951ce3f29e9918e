/*
 * Puts together the star game's world, its heads-up layer and its controller, and links them.
 * World objects and prefabs come first, then the heads-up layer, then the controller, which is
 * handed pointers to all of them; the layer gets its pointer back to the controller last. The
 * stars, the pooled lines and the finger's line are all laid out under the one object "shape", so
 * they share the same local coordinates.
 */
#include "game/minigames/stars/StarsScene.h"

#include <memory>

#include "engine/core/Color.h"
#include "engine/rig/RigAnimation.h"
#include "engine/scene/BoxCollider.h"
#include "engine/scene/CircleCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LineRenderer.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/minigames/MiniGameData.h"
#include "game/minigames/MiniGameRigs.h"
#include "game/minigames/stars/MinGame7Star.h"
#include "game/minigames/stars/MiniGame7Controller.h"
#include "game/minigames/stars/MiniGame7Line.h"
#include "game/minigames/stars/UIMiniGame7Controller.h"
#include "game/ui/layout/WindowLayout.h"

namespace catnook {

namespace {

using engine::GameObject;
using engine::Vec2;

constexpr const char* kHelpText =
    "Remember the figure, then drag from star to star to draw it again. A line drawn twice is rubbed out.";

constexpr int kBgOrder = 0;
constexpr int kCatOrder = 5;
constexpr int kLineOrder = 10;
// Stars are drawn above both the lines and their cores (10 and 11), so line ends are hidden under
// them.
constexpr int kStarOrder = 20;
constexpr int kStarLayer = 4;

constexpr Vec2 kScreen{7.2f, 12.8f};
// The figure fills the middle of the upright screen; the cat sits on the floor below it.
constexpr Vec2 kShapePlace{0, 0.6f};
constexpr Vec2 kCatPlace{-2.2f, -5.6f};
constexpr float kCatScale = 1.1f;
// World units: a star's reach for the finger (its picture is 0.84 across).
constexpr float kStarRadius = 0.42f;
// The lines: butter with a snow core.
constexpr float kLineWidth = 0.2f;
constexpr float kCoreWidth = 0.07f;
constexpr engine::Color kLineColor = engine::Color::Hex(0xFCE38A);

// Shared by the pooled lines and the finger's line, so both look alike. The core is a child object
// of its own, which lets it have a separate sorting order just above the wider line.
void SetUpLine(engine::World& world, GameObject& o, MiniGame7Line& line) {
    o.SetSortingOrder(kLineOrder);
    line.line = o.AddComponent<engine::LineRenderer>();
    line.line->SetWidth(kLineWidth);
    line.line->SetColor(kLineColor);
    GameObject* core = world.CreateObject("core", &o);
    core->SetSortingOrder(kLineOrder + 1);
    line.core = core->AddComponent<engine::LineRenderer>();
    line.core->SetWidth(kCoreWidth);
}

class Builder {
public:
    // Only references are kept, so the slot must outlive the builder; BuildStarsGame uses a
    // temporary one for a single Build call.
    explicit Builder(const MiniGameSlot& slot) : slot_(slot), world_(slot.world) {}

    MiniGame7Controller& Build() {
        GameObject& game = slot_.CreateWorld();
        GameObject* bg = AddSprite(world_, game, "bg", "minigames/frame/bg_portrait", kBgOrder);
        // Behind the stars, so that a drag that starts beside one is still heard.
        bg->AddComponent<engine::BoxCollider>(kScreen);
        // Becomes the controller's parent for stars and lines. Moving it moves the whole figure,
        // and OnDrag subtracts its position from the finger's.
        GameObject* shape = world_.CreateObject("shape", &game);
        shape->SetLocalPosition(kShapePlace);
        auto* model = AddFigure(world_, game, "model", slot_.content.catRig, kCatPlace, kCatScale, kCatOrder);
        // Needs at least one skin in the rig, since front() on an empty list is undefined.
        // ChangeCatInGame can replace this first skin later.
        model->SetSkin(slot_.content.catRig.skins.front().name);
        model->Play(MiniGameRigs::kSitIdle);
        // The line prefab's function is kept by the controller after this builder is gone, so it
        // captures the world through a local reference and not through `this`.
        engine::World& world = world_;
        auto starPrefab = std::unique_ptr<Prefab>(new Prefab(Prefab::Of<MinGame7Star>(
            "star", [](GameObject& o, MinGame7Star&) {
                o.SetSortingOrder(kStarOrder);
                o.AddComponent<engine::SpriteRenderer>()->SetSprite("minigames/game07_stars/star");
                o.AddComponent<engine::CircleCollider>(kStarRadius)->SetLayer(kStarLayer);
            })));
        auto linePrefab = std::unique_ptr<Prefab>(new Prefab(Prefab::Of<MiniGame7Line>(
            "line", [&world](GameObject& o, MiniGame7Line& line) { SetUpLine(world, o, line); })));
        GameObject* band = world_.CreateObject("drawLine", shape);
        // Hidden until a star is pressed: OnSpawn turns it on, and the controller turns it off
        // again on release.
        band->SetActive(false);
        auto* drawLine = band->AddComponent<MiniGame7Line>();
        SetUpLine(world_, *band, *drawLine);
        // Must be built before the controller, which is given this pointer while it is being
        // wired.
        UIMiniGame7Controller* ui = Hud();

        auto* controller = AddWired<MiniGame7Controller>(game, [&](MiniGame7Controller& c) {
            c.info = &slot_.info;
            c.ui = ui;
            c.bg = bg;
            c.data = &slot_.content.shapes;
            // The controller takes ownership of both prefabs; the local pointers are empty
            // afterwards.
            c.star = std::move(starPrefab);
            c.lineObj = std::move(linePrefab);
            c.parent = shape;
            // The mask has one bit for each layer. Layer 4 gives 16, matching the layer set on the
            // star prefab's collider; if the two differ, StarAt finds no stars.
            c.layerMask = 1u << kStarLayer;
            c.drawLine = drawLine;
            c.model = model;
        });
        ui->game = controller;
        return *controller;
    }

private:
    UIMiniGame7Controller* Hud() {
        return AddMiniGameHud<UIMiniGame7Controller>(slot_, "ui/minigame_stars.json", kHelpText,
                                                     [&](UIMiniGame7Controller& u, const WindowLayout& layout) {
            u.hearts = BindMarks(world_, layout, "heart", UIMiniGame7Controller::kWinCount, MiniGameMarkKind::Heart);
            u.timeLine = &layout.BindObject("timeLine");
            // Read while the bar still has its laid-out size, as the width that stands for a full
            // clock.
            u.timeLineWidth = u.timeLine->Rect()->Size().x;
            u.timeLineTxt = &layout.Bind<engine::ui::Text>("timeLineTxt");
        });
    }

    const MiniGameSlot& slot_;
    engine::World& world_;
};

}  // namespace

MiniGame7Controller& BuildStarsGame(const MiniGameSlot& slot) { return Builder(slot).Build(); }

}  // namespace catnook
