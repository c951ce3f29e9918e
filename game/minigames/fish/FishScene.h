#pragma once

#include "game/minigames/MiniGameSceneKit.h"

namespace catnook {

class MiniGame9Controller;

// Builds minigame 9 into its slot: the world "MiniGame8" (the background,
// which takes every tap, the plate with the fish "fish" on it, the player's
// paw "playerPaw" from the bottom left and the rival's "rivalPaw" from the
// bottom right) and its heads-up layer ui/minigame_marks.json with the help page.
MiniGame9Controller& BuildFishGame(const MiniGameSlot& slot);

}  // namespace catnook
