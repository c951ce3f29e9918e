#pragma once

#include "game/minigames/MiniGameSceneKit.h"

namespace catnook {

class NauAn3Controller;

// Builds cooking game 3 into its slot, upright: the world (the background,
// the three spawn points at the top, the answer box "answerBox" and under it
// the swipe pad "swipePad" that takes the swipes; the arrows "arrow" fall
// under "arrows") and its heads-up layer ui/minigame_cook_arrows.json with
// the help page.
NauAn3Controller& BuildArrowsGame(const MiniGameSlot& slot);

}  // namespace catnook
