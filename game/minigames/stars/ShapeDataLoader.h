#pragma once

#include "game/content/ContentReader.h"
#include "game/minigames/stars/ShapeData.h"

namespace catnook {

// Reads minigames/shapes.json. Reports a line to a star the figure lacks,
// a line from a star to itself, the same line twice (either way round), and
// fewer figures than the game draws from.
ShapeData ReadShapeData(const ContentReader& reader);

}  // namespace catnook
