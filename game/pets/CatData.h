#pragma once

#include <string>
#include <vector>

namespace catnook {

struct CatInfo {
    std::string catName;
    int index = 0;  // the cat's number in saves; its rig skin is named index + 1
};

// The cats of the game, each sold once in the cat-box shop.
struct CatData {
    std::vector<CatInfo> data;

    // The first entry with this index, or an empty one (no name, index 0).
    CatInfo GetInfo(int catIndex) const;
};

}  // namespace catnook
