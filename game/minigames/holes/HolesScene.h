#pragma once

#include "game/minigames/MiniGameSceneKit.h"

namespace catnook {

class MiniGame5Controller;

// Builds minigame 5 into its slot: the world "MiniGame4" (the lawn, nine
// holes "hole0" to "hole8" each with its front lip, the cat "model" and its
// paws "hand" at the bottom; the items "itemGo" that pop out are made as
// they are needed) and its heads-up layer ui/minigame_holes.json with the
// help page.
MiniGame5Controller& BuildHolesGame(const MiniGameSlot& slot);

}  // namespace catnook
