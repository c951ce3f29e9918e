#pragma once

#include "game/minigames/MiniGameSceneKit.h"

namespace catnook {

class MiniGame2Controller;

// Builds minigame 2 into its slot: the world "MiniGame1" (the background,
// which takes the strokes, four drawings "drawing0" to "drawing3" under their
// covers "picture0" to "picture3", the rubbed pictures, and the sponge
// "sponge") and its heads-up layer ui/minigame_rub.json with the help page.
MiniGame2Controller& BuildRubGame(const MiniGameSlot& slot);

}  // namespace catnook
