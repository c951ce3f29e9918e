#pragma once

#include "game/minigames/MiniGameSceneKit.h"

namespace catnook {

class NauAn2Controller;

// Builds cooking game 2 into its slot: the world (the background, which
// takes the taps, and the pan cooking above the bar) and its heads-up layer
// ui/minigame_cook_timing.json (the bar "fill" and the "target") with the
// help page.
NauAn2Controller& BuildTimingGame(const MiniGameSlot& slot);

}  // namespace catnook
