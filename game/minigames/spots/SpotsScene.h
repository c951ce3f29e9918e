#pragma once

#include "game/minigames/MiniGameSceneKit.h"

namespace catnook {

class MiniGame3Controller;

// Builds minigame 3 into its slot: the world "MiniGame2" (the background and
// the cat in four poses "pose0" to "pose3", one shown at a time, its parts
// carrying the cat's colliders and each pose two sets of spots; the spots
// shown are "spot0" to "spot2") and its heads-up layer ui/minigame_marks.json
// with the help page.
MiniGame3Controller& BuildSpotsGame(const MiniGameSlot& slot);

}  // namespace catnook
