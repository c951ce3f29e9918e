#include "game/areas/FloorPatternItem.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace catnook {

FloorPatternItem* FloorPatternItem::Create(engine::World& world, engine::GameObject* parent) {
    engine::GameObject* object = world.CreateObject("FloorPatternItem", parent);
    auto* tile = object->AddComponent<FloorPatternItem>();
    tile->render = object->AddComponent<engine::SpriteRenderer>();
    return tile;
}

void FloorPatternItem::OnSpawn(std::string_view sprite, int order) {
    if (render && !render->SetSprite(sprite))
        engine::Log::Error("FloorPatternItem: no sprite \"" + std::string(sprite) + "\"");
    Object().SetSortingOrder(order);
}

}  // namespace catnook
