#pragma once

#include "game/minigames/MiniGameSceneKit.h"

namespace catnook {

class MiniGame7Controller;

// Builds minigame 7 into its slot: the upright world "MiniGame6" (the
// background, which takes every drag, the figure "shape" whose stars are
// named by their vName, the lines between them, the line following the finger
// "drawLine", and the cat "model" sitting below) and its heads-up layer
// ui/minigame_stars.json with the help page.
MiniGame7Controller& BuildStarsGame(const MiniGameSlot& slot);

}  // namespace catnook
