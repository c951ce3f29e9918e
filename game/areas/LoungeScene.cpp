#include "game/areas/LoungeScene.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "game/areas/AreaContent.h"
#include "game/areas/FloorPatternGenerate.h"
#include "game/areas/HintItem.h"
#include "game/areas/LoungeController.h"

namespace catnook {

namespace {

// Above the wall and floor tiles, below every piece of furniture.
constexpr int kSkirtingOrder = -20;
// Hints show over the furniture they would replace.
constexpr int kHintOrder = 100;

FloorPatternGenerate* Surface(engine::World& world, engine::GameObject* root, const char* name, int renoType,
                              const PatternBounds& bounds, const Prefab& tile, const PatternData& floorData,
                              const PatternData& wallData) {
    engine::GameObject* object = world.CreateObject(name, root);
    auto* tiler = object->AddComponent<FloorPatternGenerate>();
    tiler->pattern = &tile;
    tiler->parent = object;
    tiler->bounds = bounds;
    tiler->renoType = renoType;
    tiler->areaType = AreaType::Main;
    tiler->floorData = &floorData;
    tiler->wallData = &wallData;
    return tiler;
}

}  // namespace

LoungeController& BuildLounge(engine::World& world, const LoungeContent& content, const PatternData& floorData,
                              const PatternData& wallData) {
    engine::GameObject* root = world.CreateObject("Lounge");
    root->SetActive(false);
    auto& lounge = *root->AddComponent<LoungeController>();
    lounge.map = content.map;
    lounge.visualData = &content.visualData;
    lounge.televisions = content.televisions;

    lounge.wall = Surface(world, root, "Wall", 1, content.wall, lounge.wallPattern, floorData, wallData);
    lounge.floor = Surface(world, root, "Floor", 0, content.floor, lounge.floorPattern, floorData, wallData);

    engine::GameObject* skirting = world.CreateObject("Skirting", root);
    skirting->AddComponent<engine::SpriteRenderer>()->SetSprite("lounge/background/skirting");
    skirting->SetLocalPosition({0.0f, content.floor.maxHeight});
    skirting->SetSortingOrder(kSkirtingOrder);

    lounge.parent = world.CreateObject("Items", root);
    lounge.mainContent = world.CreateObject("MainContent", root);

    engine::GameObject* hints = world.CreateObject("Hints", root);
    HintItem::CreateForMap(lounge.map, world, hints, "lounge/markers/hint", "lounge/markers/hint_arrow", kHintOrder);

    // The falling snow and rain are added by the scene; the lounge only
    // shows and hides them.
    lounge.snow = world.CreateObject("Snow", root);
    lounge.heavy = world.CreateObject("Rain", root);
    lounge.snow->SetActive(false);
    lounge.heavy->SetActive(false);
    return lounge;
}

}  // namespace catnook
