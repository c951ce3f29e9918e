#pragma once

#include "engine/scene/Component.h"

namespace engine::ui {

// Draws everything below its object in sorting order, as the world does
// (equal orders: the object made first is behind), instead of in hierarchy
// order. It lets a world figure whose parts are nested bones, such as a rig,
// stand inside an interface window with its parts stacked right.
class SortingGroup : public Component {};

}  // namespace engine::ui
