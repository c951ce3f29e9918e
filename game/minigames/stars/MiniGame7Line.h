#pragma once

#include "engine/core/Vec2.h"
#include "game/common/PoolItem.h"

namespace engine {
class LineRenderer;
}

namespace catnook {

// A line drawn between two stars of the figure (pooled).
class MiniGame7Line : public PoolItem {
public:
    // Set when made: the two-point line and its bright core.
    engine::LineRenderer* line = nullptr;
    engine::LineRenderer* core = nullptr;
    int startV = 0;
    int endV = 0;

    // Shown between p1 and p2 (local to its parent), joining those stars.
    void OnSpawn(engine::Vec2 p1, engine::Vec2 p2, int start, int end);
    // It joins these two stars, either way round.
    bool Check(int start, int end) const;
};

}  // namespace catnook
