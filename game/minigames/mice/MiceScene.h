#pragma once

#include "game/minigames/MiniGameSceneKit.h"

namespace catnook {

class MiniGame4Controller;

// Builds minigame 4 into its slot: the world "MiniGame3" (the upright
// background, the bottom line "bottomLine" the mice escape past, the cat
// "model" and its paws "hand" below it; the falling mice "mouseGo" are made
// as they are needed) and its heads-up layer ui/minigame_mice.json with the
// help page.
MiniGame4Controller& BuildMiceGame(const MiniGameSlot& slot);

}  // namespace catnook
