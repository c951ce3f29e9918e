#pragma once

#include "game/minigames/MiniGameSceneKit.h"

namespace catnook {

class MiniGame8Controller;

// Builds minigame 8 into its slot: the world "MiniGame7" (the background, the
// ball "ball" and above it the cat "cat" with its skeleton "model") and its
// heads-up layer ui/minigame_ball.json with the help page. With the
// developer's keys K restarts the turn.
MiniGame8Controller& BuildBallGame(const MiniGameSlot& slot);

}  // namespace catnook
