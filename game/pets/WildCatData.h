#pragma once

#include <vector>

#include "game/pets/WildCatInfo.h"

namespace catnook {

// The strays of the game, in the order arrivals consider them.
struct WildCatData {
    std::vector<WildCatInfo> data;

    // The catInfo of the first stray with this index, or an empty one (no name, index 0).
    CatInfo GetInfo(int catIndex) const;
    // The first stray with this index, or null.
    const WildCatInfo* Find(int catIndex) const;
};

}  // namespace catnook
