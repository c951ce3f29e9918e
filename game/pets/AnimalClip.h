#pragma once

#include "game/core/Enums.h"

namespace catnook {

// The sound an animal makes when tapped, if it has one.
struct AnimalClip {
    bool isHasClip = false;
    ClipType clipType = ClipType::Click;
};

}  // namespace catnook
