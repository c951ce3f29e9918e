#pragma once

#include "game/content/ContentReader.h"
#include "game/drawing/DrawingData.h"

namespace catnook {

// Reads content/drawing/drawing.json (format in content/FORMATS.md).
DrawingData ReadDrawingData(const ContentReader& reader);

}  // namespace catnook
