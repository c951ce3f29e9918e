#pragma once

#include <vector>

#include "engine/core/Rect.h"
#include "engine/core/Vec2.h"
#include "game/content/ContentReferences.h"
#include "game/drawing/BrushData.h"

namespace catnook {

// The paint program's authored data: the brushes, the stamp pictures, and
// per name-board variant where the drawing screen puts the board's writing
// area (world units from the screen's centre) and the drawing area there.
struct DrawingData {
    std::vector<BrushData> brushData;
    std::vector<SpriteName> stampSprites;
    std::vector<engine::Vec2> posConfigs;
    std::vector<engine::Rect> colSizes;  // x, y: centre from posConfigs; w, h: size
};

}  // namespace catnook
