#include "game/areas/BedroomScene.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/areas/AreaContent.h"
#include "game/areas/AreaSceneParts.h"
#include "game/areas/BedroomController.h"

namespace catnook {

BedroomController& BuildBedroom(engine::World& world, const BedroomContent& content, const PatternData& floorData,
                                const PatternData& wallData) {
    engine::GameObject* root = world.CreateObject("Bedroom");
    root->SetActive(false);
    auto& bedroom = *root->AddComponent<BedroomController>();
    bedroom.map = content.map;
    bedroom.visualData = &content.visualData;

    bedroom.wall = AreaSceneParts::PatternSurface(world, root, "Wall", 1, AreaType::Bedroom, content.wall,
                                                  bedroom.wallPattern, floorData, wallData);
    bedroom.floor = AreaSceneParts::PatternSurface(world, root, "Floor", 0, AreaType::Bedroom, content.floor,
                                                   bedroom.floorPattern, floorData, wallData);
    AreaSceneParts::Skirting(world, root, content.floor.maxHeight);

    bedroom.parent = world.CreateObject("Items", root);
    bedroom.mainContent = world.CreateObject("MainContent", root);
    AreaSceneParts::Hints(world, root, bedroom.map);
    AreaSceneParts::Weather(world, root, bedroom.snow, bedroom.heavy);
    return bedroom;
}

}  // namespace catnook
