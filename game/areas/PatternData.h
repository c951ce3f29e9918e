#pragma once

#include <string>
#include <vector>

#include "game/content/ContentReferences.h"

namespace catnook {

struct PatternInfo {
    std::string patternName;
    int cost = 0;  // hearts
    float scaleSizeInShop = 1.0f;
};

// A catalogue of floor or wall patterns; a pattern is its index in data.
struct PatternData {
    std::string dataName;          // the shop tab's title
    std::vector<SpriteName> data;  // the tile of pattern i
    std::vector<PatternInfo> infos;

    int Count() const { return static_cast<int>(data.size()); }
};

}  // namespace catnook
