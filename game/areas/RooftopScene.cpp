/*
 * Creates the rooftop's objects under one root and stores pointers to them in the controller,
 * which later code works through. The root is switched off before anything is attached to it.
 */
#include "game/areas/RooftopScene.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "game/areas/AreaContent.h"
#include "game/areas/AreaSceneParts.h"
#include "game/areas/RooftopController.h"
#include "game/areas/RooftopDrawMaskGo.h"

namespace catnook {

namespace {

// Behind the floor tiles, which cover it below the parapet.
constexpr int kBackgroundOrder = -100;

}  // namespace

RooftopController& BuildRooftop(engine::World& world, const RooftopContent& content, const PatternData& floorData,
                                const PatternData& wallData, RooftopPicture picture) {
    engine::GameObject* root = world.CreateObject("Rooftop");
    root->SetActive(false);
    auto& rooftop = *root->AddComponent<RooftopController>();
    rooftop.map = content.map;
    // A pointer into content, not a copy, which is one reason the content must outlive the scene.
    rooftop.visualData = &content.visualData;

    engine::GameObject* background = world.CreateObject("Background", root);
    background->SetSortingOrder(kBackgroundOrder);
    background->AddComponent<engine::SpriteRenderer>()->SetSprite("rooftop/background/background");
    rooftop.floor = AreaSceneParts::PatternSurface(world, root, "Floor", 0, AreaType::Rooftop, content.floor,
                                                   rooftop.floorPattern, floorData, wallData);

    rooftop.parent = world.CreateObject("Items", root);
    rooftop.mainContent = world.CreateObject("MainContent", root);
    engine::GameObject* drawMask = world.CreateObject("DrawMask", rooftop.mainContent);
    // The object and its icon both start off; RooftopDrawMaskGo::SetUp switches them on once there
    // is a board and a cut to show.
    drawMask->SetActive(false);
    auto* drawGo = drawMask->AddComponent<RooftopDrawMaskGo>();
    drawGo->icon = drawMask->AddComponent<engine::SpriteRenderer>();
    drawGo->icon->SetEnabled(false);
    drawGo->items = content.drawMaskItems;
    drawGo->posConfigs = std::move(picture.posConfigs);
    // Both pointers are borrowed and may be null; RooftopDrawMaskGo tests them before use.
    drawGo->storage = picture.storage;
    drawGo->sprites = picture.sprites;
    rooftop.drawGo = drawGo;

    // Takes the controller's own map, so it must come after the map is assigned above: the slots
    // there hold the pointers to their markers, and content is const.
    AreaSceneParts::Hints(world, root, rooftop.map);
    AreaSceneParts::Weather(world, root, rooftop.snow, rooftop.heavy);
    return rooftop;
}

}  // namespace catnook
