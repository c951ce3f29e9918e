#pragma once

#include "game/minigames/MiniGameSceneKit.h"

namespace catnook {

class MiniGame1Controller;

// Builds minigame 1 into its slot: the world "MiniGame0" (the background,
// which takes the swipes, the cat "model" at the side, the paws "hand" with
// the colliders "pawLeft" and "pawRight" and the claws "leftClaw0" to
// "leftClaw4" and "rightClaw0" to "rightClaw4", the clipper "clipper") and
// its heads-up layer ui/minigame_claws.json with the help page.
MiniGame1Controller& BuildClawsGame(const MiniGameSlot& slot);

}  // namespace catnook
