#pragma once

#include "game/shop/ShopCatalogue.h"

namespace engine {
class World;
}

namespace catnook {

class UI;
struct GameContent;

// The lists' catalogue in `content`.
ShopCatalogue ShopCatalogueOf(const GameContent& content);

// Builds the shop's windows from the layouts ui/shoppingTab.json,
// ui/shoppingPopup.json and ui/boxCatShop.json of `content` into the
// interface's popup registry (UIPopup.shoppingTab, shoppingPopup and
// boxCatShop), reading their catalogue from the same `content`, which must
// outlive the scene. Throws ContentError naming the file and widget when a
// layout does not match its window, or the file when it was not loaded.
void BuildShopWindows(engine::World& world, UI& ui, const GameContent& content);

}  // namespace catnook
