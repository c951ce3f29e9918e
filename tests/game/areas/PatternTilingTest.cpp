#include "game/areas/PatternTiling.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>

#include "support/LogLines.h"

namespace catnook {
namespace {

struct TilingCase {
    const char* name;
    PatternBounds bounds;
    engine::Vec2 tile;
    int tiles;         // all tiles
    int rows;
    int fullRowTiles;  // tiles of every row but the last
    int lastRowTiles;
    float lastRowY;
};

// Rows are told apart by their y; x runs from minWidth in steps of the tile width.
TEST(PatternTiling, CountsAndRowsForGivenBounds) {
    const PatternBounds standard;  // -7..7 across, 2.5 down to -2.2
    const TilingCase cases[] = {
        // Rows at 2.5, 0.5, -1.5 run -7..7 (8 tiles, the last at maxWidth);
        // the row at -3.5 is the first at or below -2.2 and stops at 5.
        {"two by two", standard, {2, 2}, 31, 4, 8, 7, -3.5f},
        // 4-wide tiles: -7, -3, 1, 5, 9 (the first past 7); last row -7, -3, 1, 5.
        {"wide tiles", standard, {4, 1}, 5 * 5 + 4, 6, 5, 4, -2.5f},
        // A tile taller than the surface: one full row, then the last.
        {"tall tile", standard, {7, 10}, 3 + 2, 2, 3, 2, -7.5f},
        // An edge landing exactly on minHeight ends the rows there.
        {"exact bottom", {0, 2, 1, -1}, {1, 1}, 3 * 2 + 2, 3, 3, 2, -1.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto positions = PatternTiling::Positions(c.bounds, c.tile);
        ASSERT_EQ(static_cast<int>(positions.size()), c.tiles);
        std::map<float, std::vector<float>, std::greater<>> rows;
        for (const auto p : positions) rows[p.y].push_back(p.x);
        ASSERT_EQ(static_cast<int>(rows.size()), c.rows);
        EXPECT_FLOAT_EQ(rows.begin()->first, c.bounds.maxHeight);
        for (auto it = rows.begin(); it != std::prev(rows.end()); ++it) {
            EXPECT_EQ(static_cast<int>(it->second.size()), c.fullRowTiles) << "row " << it->first;
            EXPECT_FLOAT_EQ(it->second.front(), c.bounds.minWidth);
            EXPECT_GE(it->second.back(), c.bounds.maxWidth);  // one tile at or past the edge
        }
        const auto& last = *std::prev(rows.end());
        EXPECT_FLOAT_EQ(last.first, c.lastRowY);
        EXPECT_EQ(static_cast<int>(last.second.size()), c.lastRowTiles);
        EXPECT_LT(last.second.back(), c.bounds.maxWidth);  // the last row stops before the edge
    }
}

TEST(PatternTiling, TilesComeRowByRowFromTheTopLeft) {
    const auto positions = PatternTiling::Positions({0, 2, 1, -1}, {1, 1});
    ASSERT_GE(positions.size(), 4u);
    EXPECT_EQ(positions[0], (engine::Vec2{0, 1}));
    EXPECT_EQ(positions[1], (engine::Vec2{1, 1}));
    EXPECT_EQ(positions[2], (engine::Vec2{2, 1}));
    EXPECT_EQ(positions[3], (engine::Vec2{0, 0}));
}

TEST(PatternTiling, ABrokenTileStopsWithAnErrorInsteadOfLoopingForEver) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    const engine::Vec2 tiles[] = {{0, 2}, {2, 0}, {0, 0}, {-1, 2}, {2, -1}, {nan, 1}, {1, inf}};
    for (const auto tile : tiles) {
        SCOPED_TRACE(std::to_string(tile.x) + " x " + std::to_string(tile.y));
        testing_support::LogLines log;
        EXPECT_TRUE(PatternTiling::Positions(PatternBounds{}, tile).empty());
        EXPECT_TRUE(log.HasError("cannot cover a surface"));
    }
}

TEST(PatternTiling, ASurfaceNeedingTooManyTilesDrawsNothing) {
    testing_support::LogLines log;
    EXPECT_TRUE(PatternTiling::Positions(PatternBounds{}, {0.01f, 0.01f}).empty());
    EXPECT_TRUE(log.HasError("needs more than"));
    PatternBounds endless;
    endless.maxWidth = std::numeric_limits<float>::infinity();
    EXPECT_TRUE(PatternTiling::Positions(endless, {1, 1}).empty());
}

}  // namespace
}  // namespace catnook
