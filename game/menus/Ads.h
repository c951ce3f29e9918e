#pragma once

namespace engine {
class World;
}

namespace catnook {

class HouseAds;
class ManagerAds;
class WindowLayouts;
struct ServiceSettings;

// The ads facade and the network it shows ads from.
struct Ads {
    ManagerAds* manager = nullptr;
    HouseAds* houseAds = nullptr;
};

// Builds our house-ads network from ui/house_ads.json at the front of the
// canvas, over the interface and the minigames (build it after them), and
// the ads facade "ManagerAds" on it, with the ads settings of `settings`. Throws ContentError when the layout
// lacks a widget.
Ads BuildAds(engine::World& world, const WindowLayouts& layouts, const ServiceSettings& settings);

}  // namespace catnook
