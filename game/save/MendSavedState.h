#pragma once

#include <string>
#include <vector>

#include "game/save/SaveBounds.h"

namespace catnook {

struct PlayerState;

// Clamps or drops the values of a loaded state that no game could have
// saved: negative hearts, a cat kept twice, indexes past the content.
// Returns one line per mend, naming the item; empty when nothing changed.
std::vector<std::string> MendSavedState(PlayerState& state, const SaveBounds& bounds);

}  // namespace catnook
