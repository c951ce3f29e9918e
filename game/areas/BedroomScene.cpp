/*
 * Assembles the bedroom under a single root and returns its controller, which the root owns as a
 * component.
 */
#include "game/areas/BedroomScene.h"

#include "engine/scene/GameObject.h"
#include "game/areas/AreaContent.h"
#include "game/areas/AreaSceneParts.h"
#include "game/areas/BedroomController.h"

namespace catnook {

BedroomController& BuildBedroom(engine::World& world, const BedroomContent& content, const PatternData& floorData,
                                const PatternData& wallData) {
    engine::GameObject* root = world.CreateObject("Bedroom");
    root->SetActive(false);
    auto& bedroom = *root->AddComponent<BedroomController>();
    // The map must be set before PatternedRoom runs, since the hint markers are made from the
    // controller's map, not from the content.
    bedroom.map = content.map;
    bedroom.visualData = &content.visualData;

    AreaSceneParts::PatternedRoom(world, root, bedroom, AreaType::Bedroom, content, floorData, wallData);
    return bedroom;
}

}  // namespace catnook
