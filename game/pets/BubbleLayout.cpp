/*
 * Puts the bubbles of active cats, strays and visitors back at their default place each frame,
 * tints them and shifts those that clash. LateUpdate gathers them into one list, pairs the world
 * box of each bubble with its owner's, asks PlaceBubbles for moves and applies them by index. The
 * list, the requests and the moves therefore have to stay in the same order.
 */
#include "game/pets/BubbleLayout.h"

#include <vector>

#include "engine/core/Bounds.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "game/common/Extension.h"
#include "game/common/Poolers.h"
#include "game/pets/BubblePlacement.h"
#include "game/pets/Cat.h"
#include "game/pets/CatController.h"
#include "game/pets/VisitorController.h"
#include "game/pets/VisitorItem.h"
#include "game/ui/UI.h"
#include "game/ui/UIGeneral.h"
#include "game/world/TimeController.h"

namespace catnook {

namespace {

// One bubble on screen: its object, its picture and the figure it belongs to.
struct Shown {
    engine::GameObject* bubble;
    engine::SpriteRenderer* picture;
    engine::Rect owner;
};

engine::Rect Bounds(const engine::GameObject& object, const engine::SpriteRenderer& picture) {
    return engine::TransformedBounds(object.WorldMatrix(), picture.LocalBounds());
}

// Casting to Figure skips pool items of another class, and the hierarchy check skips figures whose
// parent is hidden. A null prefab or missing pools means no calls.
template <class Figure, class Each>
void ForEachShown(const Prefab* prefab, Each each) {
    if (!prefab || !Poolers::ins) return;
    for (PoolItem* item : Poolers::ins->GetList(*prefab))
        if (Figure* figure = Extension::Cast<Figure>(item); figure && figure->Object().ActiveInHierarchy())
            each(*figure);
}

}  // namespace

void BubbleLayout::LateUpdate() {
    // Every bubble starts from its place over the head, as the figure moved this frame.
    std::vector<Shown> shown;
    if (CatController::ins) {
        auto cat = [&shown](Cat& figure) {
            if (!figure.notification->ActiveInHierarchy()) return;
            // Starting again from the default place drops last frame's move. Without this the
            // moves would add up and the bubble would drift off.
            figure.notification->SetLocalPosition(figure.BubbleOverHead());
            shown.push_back({figure.notification, figure.notiObj, figure.FigureBounds()});
        };
        ForEachShown<Cat>(CatController::ins->catItem, cat);
        ForEachShown<Cat>(CatController::ins->wildCatGo, cat);
    }
    if (VisitorController::ins)
        ForEachShown<VisitorItem>(VisitorController::ins->visitorGo, [&shown](VisitorItem& figure) {
            if (!figure.childGo->ActiveInHierarchy()) return;
            figure.childGo->SetLocalPosition(figure.skin.notificationPos);
            shown.push_back({figure.childGo, figure.notification, figure.FigureBounds()});
        });
    if (shown.empty()) return;
    const engine::Color shade = TimeController::ins ? TimeController::ins->bubbleShade : engine::Color::White();
    for (const Shown& s : shown) s.picture->SetColor(shade);

    std::vector<BubbleRequest> requests;
    requests.reserve(shown.size());
    for (const Shown& s : shown) requests.push_back({Bounds(*s.bubble, *s.picture), s.owner});
    const engine::Camera& camera = GetWorld().Camera();
    // The camera position is the centre of the view, while a Rect starts at its low corner. With x
    // = 2 and half width 5 the screen runs from -3, 10 wide.
    const engine::Rect screen{camera.Position().x - camera.HalfWidth(), camera.Position().y - camera.HalfHeight(),
                              2 * camera.HalfWidth(), 2 * camera.HalfHeight()};
    const std::vector<engine::Rect> hud =
        UI::ins && UI::ins->general ? UI::ins->general->RegionsInWorld() : std::vector<engine::Rect>{};
    const std::vector<engine::Vec2> moves = PlaceBubbles(requests, screen, hud);
    // Moves are in world units, so they are added to the world position, not to the local one set
    // above.
    for (size_t i = 0; i < shown.size(); ++i)
        if (moves[i].x != 0 || moves[i].y != 0) shown[i].bubble->SetPosition(shown[i].bubble->Position() + moves[i]);
}

}  // namespace catnook
