#pragma once

#include <vector>

#include "engine/core/Rect.h"

namespace catnook {

// One bubble to place, in world units: where it would float over its
// owner's head, and the owner's figure, which it must not cover.
struct BubbleRequest {
    engine::Rect bubble;
    engine::Rect owner;
};

// Where the bubbles of one screen go, as a move of each from its place over
// the head (same order as `requests`). Each bubble stays inside `screen`,
// off its owner and off the bubbles placed before it; it slides sideways,
// rises or moves beside its owner when its own place is taken or would be
// pushed onto the owner by the screen's edge. Among the places that do, it
// takes the first that also keeps off `avoid` (the heads-up display) and the
// other owners. When nothing is clear it takes the place that covers least.
std::vector<engine::Vec2> PlaceBubbles(const std::vector<BubbleRequest>& requests, const engine::Rect& screen,
                                       const std::vector<engine::Rect>& avoid);

}  // namespace catnook
