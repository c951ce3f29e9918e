#pragma once

#include "game/content/ContentReader.h"
#include "game/minigames/MiniGameData.h"

namespace catnook {

// Reads content/minigames/minigames.json (format in content/FORMATS.md).
MiniGameData ReadMiniGameData(const ContentReader& reader);

}  // namespace catnook
