#pragma once

#include <vector>

#include "engine/core/Vec2.h"
#include "game/areas/PatternBounds.h"

namespace catnook {

// Where the tiles of a floor or wall go, in spawn order. Rows start at
// minWidth on the top edge and step down by the tile height; each row runs
// until one tile at or past maxWidth is placed, except the last row (the
// first at or below minHeight), which stops before maxWidth.
namespace PatternTiling {

// More tiles than any surface needs: a sign of a broken tile or bounds.
inline constexpr int kMaxTiles = 10000;

// Empty, with an error logged, when the tile has no width or height or the
// surface would need more than kMaxTiles tiles.
std::vector<engine::Vec2> Positions(const PatternBounds& bounds, engine::Vec2 tileSize);

}  // namespace PatternTiling
}  // namespace catnook
