#pragma once

#include "game/minigames/MiniGameSceneKit.h"

namespace catnook {

class MiniGame11Controller;

// Builds minigame 11 into its slot: the world "MiniGame10" (the background,
// which takes the taps, the sitting cat "model", its two paws "pawLeft" and
// "pawRight" in front with the colliders tagged "Chan", the warning sign
// "notiObj") and its heads-up layer ui/minigame_paws.json with the help page.
MiniGame11Controller& BuildPawsGame(const MiniGameSlot& slot);

}  // namespace catnook
