#pragma once

#include <vector>

namespace catnook {

// What placing an item type at one of its positions does to the map.
struct BearingPosition {
    std::vector<int> posIds;           // slots cleared: their items go back to storage
    std::vector<int> posConfigOnPuts;  // the footprint: slots the placed item fills
};

}  // namespace catnook
