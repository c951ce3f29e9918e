#pragma once

#include "game/minigames/MiniGameSceneKit.h"

namespace catnook {

class MiniGame12Controller;

// Builds minigame 12 into its slot: the world "MiniGame11" (the background,
// the five places "place0" to "place4", the baskets "1" to "5" on them with
// their tap colliders, the cat "cat" under one of them) and its heads-up
// layer ui/minigame_hide.json with the help page.
MiniGame12Controller& BuildHideGame(const MiniGameSlot& slot);

}  // namespace catnook
