#pragma once

namespace catnook {

// A floor cell taken by a cat since the last re-placement.
struct FloorPutPosition {
    int areaIndex = 0;
    int xIndex = 0;
    int yIndex = 0;

    bool operator==(const FloorPutPosition&) const = default;
};

}  // namespace catnook
