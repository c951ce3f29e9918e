#pragma once

namespace engine {
class World;
}

namespace catnook {

class HouseAds;
class ManagerAds;
class UI;
class WindowLayouts;
struct ServiceSettings;

// The ads facade and the network it shows ads from.
struct Ads {
    ManagerAds* manager = nullptr;
    HouseAds* houseAds = nullptr;
};

// Builds our house-ads network from ui/house_ads.json over every window of
// the interface (under its flash) and the ads facade "ManagerAds" on it,
// with the ads settings of `settings`. Throws ContentError when the layout
// lacks a widget.
Ads BuildAds(engine::World& world, UI& ui, const WindowLayouts& layouts, const ServiceSettings& settings);

}  // namespace catnook
