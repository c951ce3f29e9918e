#pragma once

namespace catnook {

// A floor region of an area where cats may sit: a grid of cells from cell
// (0, 0), one cat standing on each cell's point. Read from the area's
// content (`scene.floorRegions`), which gives the region as a rectangle.
struct CatArea {
    float minWidth = 0;      // x of cell 0
    float minHeight = 0;     // y of cell 0
    int maxWidthCount = 0;   // cells across
    int maxHeightCount = 0;  // cells up
    int baseLayerOrder = 0;  // sorting order of row 0; each row further back draws one lower
    float cellWidth = 0.75f;
    float cellHeight = 0.3f;

    int CellCount() const { return maxWidthCount > 0 && maxHeightCount > 0 ? maxWidthCount * maxHeightCount : 0; }
};

}  // namespace catnook
