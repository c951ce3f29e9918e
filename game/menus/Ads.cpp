#include "game/menus/Ads.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "game/menus/HouseAds.h"
#include "game/menus/ManagerAds.h"
#include "game/menus/ServiceSettings.h"
#include "game/ui/UI.h"
#include "game/ui/layout/WindowLayout.h"
#include "game/ui/layout/WindowLayouts.h"

namespace catnook {

Ads BuildAds(engine::World& world, UI& ui, const WindowLayouts& layouts, const ServiceSettings& settings) {
    const WindowLayout layout = layouts.Get("ui/house_ads.json").Instantiate(world, &ui.Object());
    engine::GameObject& root = layout.Root();
    // Over every window, under the white cover.
    root.SetSiblingIndex(ui.flashIm->Object().SiblingIndex());
    root.SetActive(false);
    auto* houseAds = root.AddComponent<HouseAds>(settings.houseAds, settings.ads.isUsingTestAds);
    houseAds->Bind(layout);
    root.SetActive(true);
    auto* manager = world.CreateObject("ManagerAds")->AddComponent<ManagerAds>(settings.ads, houseAds);
    return {manager, houseAds};
}

}  // namespace catnook
