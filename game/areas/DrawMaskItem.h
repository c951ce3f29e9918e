#pragma once

#include "engine/core/Vec2.h"
#include "game/content/ContentReferences.h"

namespace catnook {

// The writing area of one name-board variant on the rooftop.
struct DrawMaskItem {
    SpriteName maskIcon;
    engine::Vec2 pos;  // the mask's position, local to the board
};

}  // namespace catnook
