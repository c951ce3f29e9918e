#pragma once

#include "game/scene/GameContent.h"
#include "game/core/GameManager.h"

namespace catnook {

// What the manager takes from the authored content: the slot counts of the
// saved maps and the item types' visitor places. `content` must outlive the
// manager.
void UseGameContent(const GameContent& content, GameManager::Settings& settings, GameManager::Hooks& hooks);

}  // namespace catnook
