#pragma once

#include "game/areas/PatternData.h"
#include "game/content/ContentReader.h"

namespace catnook {

// Reads content/patterns/floors.json or walls.json (format in content/FORMATS.md).
PatternData ReadPatternData(const ContentReader& reader);

}  // namespace catnook
