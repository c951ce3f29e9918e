/*
 * Builds the scene objects the furnished areas share, each one as a child of the root the caller
 * passes in. A surface gets only its settings here: its tiles appear once GeneratePattern runs on
 * the returned component.
 */
#include "game/areas/AreaSceneParts.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "game/areas/FloorPatternGenerate.h"
#include "game/areas/HintItem.h"
#include "game/areas/Map.h"
#include "game/world/TimeScene.h"

namespace catnook {
namespace AreaSceneParts {

FloorPatternGenerate* PatternSurface(engine::World& world, engine::GameObject* root, const char* name, int renoType,
                                     AreaType area, const PatternBounds& bounds, const Prefab& tile,
                                     const PatternData& floorData, const PatternData& wallData) {
    engine::GameObject* object = world.CreateObject(name, root);
    auto* tiler = object->AddComponent<FloorPatternGenerate>();
    tiler->pattern = &tile;
    // The surface's own object is the tiles' parent, so the bounds are read in that object's local
    // coordinates.
    tiler->parent = object;
    tiler->bounds = bounds;
    tiler->renoType = renoType;
    tiler->areaType = area;
    tiler->floorData = &floorData;
    tiler->wallData = &wallData;
    return tiler;
}

void Skirting(engine::World& world, engine::GameObject* root, float y) {
    engine::GameObject* skirting = world.CreateObject("Skirting", root);
    skirting->AddComponent<engine::SpriteRenderer>()->SetSprite("lounge/background/skirting");
    skirting->SetLocalPosition({0.0f, y});
    // At -20 the board covers a wall at -22 and a floor at -21, but a rooftop floor at -6 would
    // cover the board.
    skirting->SetSortingOrder(kSkirtingOrder);
}

void Hints(engine::World& world, engine::GameObject* root, Map& map) {
    engine::GameObject* hints = world.CreateObject("Hints", root);
    HintItem::CreateForMap(map, world, hints, "lounge/markers/hint", "lounge/markers/hint_arrow", kHintOrder);
}

void Weather(engine::World& world, engine::GameObject* root, engine::GameObject*& snow, engine::GameObject*& heavy) {
    // Writes through the caller's pointers, replacing what they held, so the caller can switch
    // both objects later.
    snow = world.CreateObject("Snow", root);
    heavy = world.CreateObject("Rain", root);
    snow->SetActive(false);
    heavy->SetActive(false);
    AddWeatherEffects(snow, heavy);
}

}  // namespace AreaSceneParts
}  // namespace catnook
