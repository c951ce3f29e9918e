/*
 * Walks a cursor over the bounds, left to right and top to bottom, and records a tile position at
 * each stop.
 */
#include "game/areas/PatternTiling.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"

namespace catnook::PatternTiling {

std::vector<engine::Vec2> Positions(const PatternBounds& bounds, engine::Vec2 tileSize) {
    const float w = tileSize.x;
    const float h = tileSize.y;
    // A tile that does not move the cursor would repeat for ever.
    if (!(w > 0.0f) || !(h > 0.0f) || !std::isfinite(w) || !std::isfinite(h)) {
        engine::Log::Error("Pattern tile of size " + std::to_string(w) + " x " + std::to_string(h) +
                           " cannot cover a surface: nothing drawn");
        return {};
    }
    std::vector<engine::Vec2> positions;
    float x = bounds.minWidth;
    float y = bounds.maxHeight;
    // With the default bounds and a 4 x 2 tile, the rows at y 2.5, 0.5 and -1.5 get x -7, -3, 1, 5
    // and 9; the row at -3.5 ends after 5, giving 19 tiles.
    while (x < bounds.maxWidth || y > bounds.minHeight) {
        // Tested before the push, so a surface of exactly kMaxTiles tiles is still drawn.
        if (static_cast<int>(positions.size()) == kMaxTiles) {
            engine::Log::Error("Pattern of " + std::to_string(w) + " x " + std::to_string(h) +
                               " tiles needs more than " + std::to_string(kMaxTiles) + " tiles: nothing drawn");
            return {};
        }
        positions.push_back({x, y});
        if (x < bounds.maxWidth) {
            x += w;
        } else {
            y -= h;
            x = bounds.minWidth;
        }
    }
    return positions;
}

}  // namespace catnook::PatternTiling
