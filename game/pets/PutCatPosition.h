#pragma once

#include "engine/core/Vec2.h"

namespace catnook {

class VisualItem;

// A seat on furniture taken by a cat figure since the last re-placement.
// Two seats are the same when both the item and the position are.
struct PutCatPosition {
    const VisualItem* item = nullptr;
    engine::Vec2 position;  // local to the item

    bool operator==(const PutCatPosition&) const = default;
};

}  // namespace catnook
