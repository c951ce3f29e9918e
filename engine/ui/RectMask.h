#pragma once

#include "engine/scene/Component.h"

namespace engine::ui {

// Clips everything drawn below its object to the object's rect (the bounding
// box when turned), and keeps the pointer from hitting what lies outside it.
// Masks nest: the visible part is the intersection.
class RectMask : public Component {};

}  // namespace engine::ui
