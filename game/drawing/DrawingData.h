#pragma once

#include <vector>

#include "game/common/ContentReferences.h"
#include "game/drawing/BrushData.h"

namespace catnook {

// The paint program's authored data: the brushes and the stamp pictures.
struct DrawingData {
    std::vector<BrushData> brushData;
    std::vector<SpriteName> stampSprites;
};

}  // namespace catnook
