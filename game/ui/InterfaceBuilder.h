#pragma once

#include <filesystem>

#include "game/ui/UI.h"

namespace engine {
class World;
}

namespace catnook {

struct GameContent;

// What the windows are built from.
struct InterfaceContent {
    // Where ui/*.json are; empty: the source tree's content folder.
    std::filesystem::path contentDir;
    // The catalogue the owned-items window lists from; it must outlive the
    // interface. Without one the lists stay empty (logged).
    const GameContent* catalogue = nullptr;
};

// Builds the interface over the house under the world's canvas and wires
// every window's fields. Each widget is named after the field it is bound
// to (menuBtn, closeBtn, loveTxt, ...), so automation can tap it by name.
//   UI                the root
//     mainHome, garden, foodFloor   the area screens, each with its backBtn
//     general         the heads-up display (hidden until the game shows it)
//     popup           the popup registry: panel, then the popups; the
//                     menu (with its settings panel), the owned items
//                     (mine) and the edit bar (editMode) from ui/*.json
//     moreLoves       the more-hearts window
//     unlockArea      the window that sells a locked area
//     flashIm         the white flash, in front of everything
// Throws std::runtime_error naming a sprite the art folder lacks, and
// ContentError for a layout that does not fit its window.
UI& BuildInterface(engine::World& world, UI::Hooks hooks = {}, InterfaceContent content = {});

}  // namespace catnook
