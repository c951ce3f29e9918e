/*
 * Builds the ads objects in order: the house-ads network from its layout first, then the facade,
 * which takes a pointer to it.
 */
#include "game/menus/Ads.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/menus/HouseAds.h"
#include "game/menus/ManagerAds.h"
#include "game/menus/ServiceSettings.h"
#include "game/ui/layout/WindowLayout.h"
#include "game/ui/layout/WindowLayouts.h"

namespace catnook {

Ads BuildAds(engine::World& world, const WindowLayouts& layouts, const ServiceSettings& settings) {
    // Over everything, the minigames too, as a phone's ads cover the whole app.
    const WindowLayout layout = layouts.Get("ui/house_ads.json").Instantiate(world, nullptr);
    engine::GameObject& root = layout.Root();
    // The root is inactive while HouseAds is added and bound, because its Awake uses adCloseBtn,
    // which Bind sets.
    root.SetActive(false);
    auto* houseAds = root.AddComponent<HouseAds>(settings.houseAds, settings.ads.isUsingTestAds);
    houseAds->Bind(layout);
    root.SetActive(true);
    auto* manager = world.CreateObject("ManagerAds")->AddComponent<ManagerAds>(settings.ads, houseAds);
    return {manager, houseAds};
}

}  // namespace catnook
