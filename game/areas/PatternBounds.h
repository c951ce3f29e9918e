#pragma once

namespace catnook {

// The rectangle a floor or wall pattern is tiled over, in area coordinates.
struct PatternBounds {
    float minWidth = -7.0f;
    float maxWidth = 7.0f;
    float maxHeight = 2.5f;
    float minHeight = -2.2f;
};

}  // namespace catnook
