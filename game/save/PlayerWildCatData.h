/*
 * Wraps the wild-cat list; the offline update drops entries whose countdown reaches 0.
 */
#pragma once

#include <vector>

#include "game/save/PlayerWildCatInfo.h"

namespace catnook {

struct PlayerWildCatData {
    std::vector<PlayerWildCatInfo> data;

    bool operator==(const PlayerWildCatData&) const = default;
};

}  // namespace catnook
