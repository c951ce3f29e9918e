/*
 * Builds the garden's object tree under one root and returns the controller sitting on it. The
 * controller gets its map and pictures first, then the child objects that it draws on or parents
 * furniture to.
 */
#include "game/areas/GardenScene.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "game/areas/AreaContent.h"
#include "game/areas/AreaSceneParts.h"
#include "game/areas/GardenController.h"

namespace catnook {

namespace {

// The lawn behind everything; the hedge in front of every piece and whoever
// sits on it, below the hints.
constexpr int kBackgroundOrder = -100;
constexpr int kFrontOrder = 80;

engine::SpriteRenderer* Backdrop(engine::World& world, engine::GameObject* root, const char* name, int order) {
    engine::GameObject* object = world.CreateObject(name, root);
    object->SetSortingOrder(order);
    return object->AddComponent<engine::SpriteRenderer>();
}

}  // namespace

GardenController& BuildGarden(engine::World& world, const GardenContent& content) {
    engine::GameObject* root = world.CreateObject("Garden");
    // Hidden before anything is attached, so a half-built garden is never shown.
    root->SetActive(false);
    auto& garden = *root->AddComponent<GardenController>();
    garden.map = content.map;
    // Only a pointer into the content is kept, hence the lifetime rule in the header.
    garden.visualData = &content.visualData;
    garden.bgIcons = content.bgIcons;
    garden.frontIcons = content.frontIcons;

    garden.bg = Backdrop(world, root, "Background", kBackgroundOrder);
    garden.parent = world.CreateObject("Items", root);
    garden.frontBg = Backdrop(world, root, "Front", kFrontOrder);
    // Works on garden.map, so the map must be assigned before this call.
    AreaSceneParts::Hints(world, root, garden.map);
    AreaSceneParts::Weather(world, root, garden.snow, garden.heavy);
    return garden;
}

}  // namespace catnook
