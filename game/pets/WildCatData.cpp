/*
 * Finds strays by cat index with a linear search; GetInfo returns a copy, while Find's pointer
 * leads into `data` and can dangle once the list changes.
 */
#include "game/pets/WildCatData.h"

#include <algorithm>

namespace catnook {

CatInfo WildCatData::GetInfo(int catIndex) const {
    const WildCatInfo* info = Find(catIndex);
    return info ? info->catInfo : CatInfo{};
}

const WildCatInfo* WildCatData::Find(int catIndex) const {
    auto it = std::find_if(data.begin(), data.end(), [catIndex](const WildCatInfo& c) { return c.catInfo.index == catIndex; });
    return it == data.end() ? nullptr : &*it;
}

}  // namespace catnook
