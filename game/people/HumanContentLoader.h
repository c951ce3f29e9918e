#pragma once

#include "game/content/ContentNode.h"
#include "game/people/HumanGroup.h"

namespace catnook {

// Reads a group of people's seats from content; see content/FORMATS.md.
HumanGroup ReadHumanGroup(const ContentNode& node);

}  // namespace catnook
