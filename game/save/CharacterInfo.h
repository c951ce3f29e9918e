#pragma once

#include <string>

#include "game/common/Enums.h"

namespace catnook {

// One of the two people of the house.
struct CharacterInfo {
    std::string playerName;
    HumanType type = HumanType::Female;
    int index = 0;
    int skinColorIndex = 0;

    bool operator==(const CharacterInfo&) const = default;
};

}  // namespace catnook
