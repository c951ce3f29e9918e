#pragma once

#include "game/minigames/UICookingAttempts.h"

namespace catnook {

// The timing game's layer: the hearts and bolts of the attempts.
class UINauAn2Controller : public UICookingAttempts {};

}  // namespace catnook
