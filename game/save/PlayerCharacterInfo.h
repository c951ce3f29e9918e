#pragma once

#include <vector>

#include "game/save/CharacterInfo.h"

namespace catnook {

// The two chosen people: first and second.
struct PlayerCharacterInfo {
    std::vector<CharacterInfo> characterInfos;

    bool operator==(const PlayerCharacterInfo&) const = default;
};

}  // namespace catnook
