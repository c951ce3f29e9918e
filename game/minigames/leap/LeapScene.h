#pragma once

#include "game/minigames/MiniGameSceneKit.h"

namespace catnook {

class MiniGame6Controller;

// Builds minigame 6 into its slot: the world "MiniGame5" (the background,
// which takes the taps, the cat "model", the warning sign "notiObj" and the
// perch "line") and its heads-up layer ui/minigame_leap.json (the hearts and
// the lives "life0" to "life2") with the help page.
MiniGame6Controller& BuildLeapGame(const MiniGameSlot& slot);

}  // namespace catnook
