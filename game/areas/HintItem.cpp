/*
 * Creates the tappable markers of a map's positions and turns a tap on one into a placement in the
 * current area. Each marker carries only its slot id; the area itself is looked up through
 * GameManager at the moment of the tap, so markers hold no link to a controller.
 */
#include "game/areas/HintItem.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "game/areas/SpriteBox.h"
#include "game/core/GameManager.h"
#include "game/core/IController.h"
#include "game/ui/UIEditMode.h"

namespace catnook {

namespace {
// Returns the renderer even when the sprite is missing: the failure is logged and the marker is
// still built.
engine::SpriteRenderer* AddSprite(engine::GameObject& object, std::string_view sprite) {
    auto* renderer = object.AddComponent<engine::SpriteRenderer>();
    if (!renderer->SetSprite(sprite))
        engine::Log::Error("HintItem: no sprite \"" + std::string(sprite) + "\" for " + object.Name());
    return renderer;
}
}  // namespace

HintItem* HintItem::Create(engine::World& world, engine::GameObject* parent, int index, engine::Vec2 position,
                           std::string_view sprite, std::string_view arrowSprite, int order) {
    engine::GameObject* object = world.CreateObject(kObjectName, parent);
    object->SetTag("Platform");
    object->SetLocalPosition(position);
    object->SetSortingOrder(order);
    auto* hint = object->AddComponent<HintItem>();
    hint->index = index;
    const auto* renderer = AddSprite(*object, sprite);
    // The box is measured from the renderer, so the sprite has to be set first.
    FitBoxToSprite(*object->AddComponent<engine::BoxCollider>(), *renderer);

    engine::GameObject* arrow = world.CreateObject("ArrowObj", object);
    arrow->SetLocalPosition({0.0f, kArrowHeight});
    // One above the marker: with order 90 the arrow gets 91.
    arrow->SetSortingOrder(order + 1);
    AddSprite(*arrow, arrowSprite);

    object->SetActive(false);
    return hint;
}

void HintItem::CreateForMap(Map& map, engine::World& world, engine::GameObject* parent, std::string_view sprite,
                            std::string_view arrowSprite, int order) {
    // Uses the position's own index as slot id, not its place in the list. A second call would
    // create a second set of markers and link the positions to those.
    for (Position& pos : map.mapPos)
        pos.hintItem = Create(world, parent, pos.index, pos.position, sprite, arrowSprite, order);
}

void HintItem::SetVisual() {
    IController* controller = GameManager::ins ? GameManager::ins->GetController() : nullptr;
    if (!controller) {
        engine::Log::Error("HintItem " + std::to_string(index) + " was tapped with no current area");
        return;
    }
    // Without an edit-mode window the tap counts as a move, not as a shop placement.
    if ((UIEditMode::ins && UIEditMode::ins->isEditFromShop))
        controller->SetVisualItemFromShop(index);
    else
        controller->SetVisualItem(index);
}

}  // namespace catnook
