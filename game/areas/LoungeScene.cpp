/*
 * Creates the hidden lounge root with its controller and leaves the room's child objects to
 * AreaSceneParts.
 */
#include "game/areas/LoungeScene.h"

#include "engine/scene/GameObject.h"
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

    // Receives the controller itself, so the map and visual data are assigned before this call.
    AreaSceneParts::PatternedRoom(world, root, lounge, AreaType::Main, content, floorData, wallData);
    return lounge;
}

}  // namespace catnook
