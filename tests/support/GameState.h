#pragma once

#include "engine/storage/Json.h"
#include "game/core/GameManager.h"
#include "support/PlayerStateJson.h"

namespace testing_support {

// The manager's whole player state, as StateOf the state gives it.
inline engine::Json StateOf(const catnook::GameManager& g) { return StateOf(g.state()); }

}  // namespace testing_support
