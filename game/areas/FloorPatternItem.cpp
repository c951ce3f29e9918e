/*
 * Supplies the pooled tile: the template gives it a sprite renderer, and OnSpawn sets its sprite
 * and sorting order for each use.
 */
#include "game/areas/FloorPatternItem.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace catnook {

Prefab FloorPatternItem::Template() {
    return Prefab::Of<FloorPatternItem>("FloorPatternItem", [](engine::GameObject& object, FloorPatternItem& tile) {
        tile.render = object.AddComponent<engine::SpriteRenderer>();
    });
}

void FloorPatternItem::OnSpawn(std::string_view sprite, int order) {
    // A sprite that cannot be set is logged, and the order is still applied.
    if (render && !render->SetSprite(sprite))
        engine::Log::Error("FloorPatternItem: no sprite \"" + std::string(sprite) + "\"");
    Object().SetSortingOrder(order);
}

}  // namespace catnook
