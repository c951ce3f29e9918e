#pragma once

#include "game/ui/UI.h"

namespace engine {
class World;
}

namespace catnook {

// Builds the interface over the house under the world's canvas and wires
// every window's fields. Each widget is named after the field it is bound
// to (menuBtn, closeBtn, loveTxt, ...), so automation can tap it by name.
//   UI                the root
//     mainHome, garden, foodFloor   the area screens, each with its backBtn
//     general         the heads-up display (hidden until the game shows it)
//     popup           the popup registry: panel, then the popups
//     moreLoves       the more-hearts window
//     unlockArea      the window that sells a locked area
//     flashIm         the white flash, in front of everything
// Throws std::runtime_error naming a sprite the art folder lacks.
UI& BuildInterface(engine::World& world, UI::Hooks hooks = {});

}  // namespace catnook
