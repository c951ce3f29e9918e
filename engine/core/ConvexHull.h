#pragma once

#include <vector>

#include "engine/core/Vec2.h"

namespace engine {

// The corners of the smallest convex polygon around the points, counter-
// clockwise from the lowest-leftmost one, without repeated or collinear
// corners. Fewer than three corners when the points do not span an area.
std::vector<Vec2> ConvexHull(std::vector<Vec2> points);

}  // namespace engine
