/*
 * Wraps the visitor list that the offline update ages, prunes and extends.
 */
#pragma once

#include <vector>

#include "game/save/PlayerVisitorInfo.h"

namespace catnook {

struct PlayerVisitorData {
    std::vector<PlayerVisitorInfo> data;

    bool operator==(const PlayerVisitorData&) const = default;
};

}  // namespace catnook
