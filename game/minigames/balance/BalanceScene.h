#pragma once

#include "game/minigames/MiniGameSceneKit.h"

namespace catnook {

class NauAn1Controller;

// Builds cooking game 1 into its slot: the world (the background, the
// "tray" that turns with the dish standing on it) and its heads-up layer
// ui/minigame_cook_balance.json with the help page. The tilt is the app's.
NauAn1Controller& BuildBalanceGame(const MiniGameSlot& slot);

}  // namespace catnook
