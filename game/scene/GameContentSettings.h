#pragma once

#include "game/core/GameManager.h"
#include "game/scene/GameContent.h"

namespace catnook {

// What the manager takes from the authored content: the slot counts of the
// saved maps and the visitor places of the lounge's, garden's and bedroom's
// item types.
void UseGameContent(const GameContent& content, GameManager::Settings& settings);

}  // namespace catnook
