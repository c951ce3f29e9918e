#pragma once

#include "game/common/Enums.h"

namespace catnook {

// The sound an animal makes when tapped, if it has one.
struct AnimalClip {
    bool isHasClip = false;
    ClipType clipType = ClipType::Click;
};

}  // namespace catnook
