#pragma once

#include "game/minigames/MiniGameSceneKit.h"

namespace catnook {

class MiniGame10Controller;

// Builds minigame 10 into its slot: the world "MiniGame9" (the upright
// background, which takes the taps, the lanes with their markers "line0" to
// "line2", the catch zone "clickArea", the walls "topWall" and "bottomWall",
// the cat "model" with its paws "hand" at the bottom, the ball "ball") and
// its heads-up layer ui/minigame_bounce.json with the help page.
MiniGame10Controller& BuildBounceGame(const MiniGameSlot& slot);

}  // namespace catnook
