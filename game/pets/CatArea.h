#pragma once

namespace catnook {

// A floor region of the lounge where cats may sit: a grid of cells 0.75
// units across and 0.3 units up from cell (0, 0).
struct CatArea {
    float minWidth = 0;      // x of cell 0
    float minHeight = 0;     // y of cell 0
    int maxWidthCount = 0;   // cells across
    int maxHeightCount = 0;  // cells up
    int baseLayerOrder = 0;  // sorting order of row 0; each row further back draws one lower

    int CellCount() const { return maxWidthCount > 0 && maxHeightCount > 0 ? maxWidthCount * maxHeightCount : 0; }
};

}  // namespace catnook
