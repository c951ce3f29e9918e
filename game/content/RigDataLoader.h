#pragma once

#include "engine/rig/RigData.h"
#include "game/content/ContentReader.h"

namespace catnook {

// Reads a part rig, content/rigs/<figure>.json (format in content/FORMATS.md):
// unknown parts, bones or poses, missing sprites, parent cycles and keys out
// of time order are problems naming the entry.
engine::RigData ReadRigData(const ContentReader& reader);

}  // namespace catnook
