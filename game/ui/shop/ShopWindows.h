#pragma once

#include <filesystem>

namespace engine {
class World;
}

namespace catnook {

class UI;
struct GameContent;

// Builds the shop's windows from content/ui/shoppingTab.json,
// content/ui/shoppingPopup.json and content/ui/boxCatShop.json into the
// interface's popup registry (UIPopup.shoppingTab, shoppingPopup and
// boxCatShop), reading their catalogue from
// `content`, which must outlive the scene. Throws ContentError naming the
// file and widget when a layout does not match its window.
void BuildShopWindows(engine::World& world, UI& ui, const GameContent& content,
                      const std::filesystem::path& contentDir);

}  // namespace catnook
