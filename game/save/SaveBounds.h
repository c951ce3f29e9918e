#pragma once

namespace catnook {

// How many of each indexed thing the content has, so a load can mend saved
// indexes that point past them. 0: not known, not checked.
struct SaveBounds {
    int floorPatterns = 0;
    int wallPatterns = 0;
    int cats = 0;
    int bowls = 0;
};

}  // namespace catnook
