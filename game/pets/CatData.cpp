/*
 * Finds a cat's entry by linear search and returns a copy, never a reference.
 */
#include "game/pets/CatData.h"

#include <algorithm>

namespace catnook {

CatInfo CatData::GetInfo(int catIndex) const {
    auto it = std::find_if(data.begin(), data.end(), [catIndex](const CatInfo& c) { return c.index == catIndex; });
    return it == data.end() ? CatInfo{} : *it;
}

}  // namespace catnook
