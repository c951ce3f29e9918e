#include "game/areas/LoungeScene.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/areas/AreaContent.h"
#include "game/areas/AreaSceneParts.h"
#include "game/areas/LoungeController.h"

namespace catnook {

LoungeController& BuildLounge(engine::World& world, const LoungeContent& content, const PatternData& floorData,
                              const PatternData& wallData) {
    engine::GameObject* root = world.CreateObject("Lounge");
    root->SetActive(false);
    auto& lounge = *root->AddComponent<LoungeController>();
    lounge.map = content.map;
    lounge.visualData = &content.visualData;
    lounge.televisions = content.televisions;

    lounge.wall = AreaSceneParts::PatternSurface(world, root, "Wall", 1, AreaType::Main, content.wall,
                                                 lounge.wallPattern, floorData, wallData);
    lounge.floor = AreaSceneParts::PatternSurface(world, root, "Floor", 0, AreaType::Main, content.floor,
                                                  lounge.floorPattern, floorData, wallData);
    AreaSceneParts::Skirting(world, root, content.floor.maxHeight);

    lounge.parent = world.CreateObject("Items", root);
    lounge.mainContent = world.CreateObject("MainContent", root);
    AreaSceneParts::Hints(world, root, lounge.map);
    AreaSceneParts::Weather(world, root, lounge.snow, lounge.heavy);
    return lounge;
}

}  // namespace catnook
