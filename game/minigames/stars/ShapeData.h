#pragma once

#include <string>
#include <vector>

#include "engine/core/Vec2.h"

namespace catnook {

// One figure of the star game: its stars and the lines between them.
struct Shape {
    struct Vertices {
        std::string vName;
        // Local to the figure's middle, world units.
        engine::Vec2 pos;
    };
    // A line between two stars, by their places in `v`; either way round.
    struct Edge {
        int startV = 0;
        int endV = 0;

        bool Joins(int a, int b) const { return (startV == a && endV == b) || (startV == b && endV == a); }
    };

    std::vector<Vertices> v;
    std::vector<Edge> e;
};

// The star game's figures (minigames/shapes.json): the easier ones first,
// then the harder ones.
struct ShapeData {
    static constexpr int kEasyCount = 9;
    static constexpr int kHardCount = 9;

    std::vector<Shape> shapes;
};

}  // namespace catnook
