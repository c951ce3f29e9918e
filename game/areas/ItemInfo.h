#pragma once

#include <string>

namespace catnook {

// Shop data of one variant of an item type.
struct ItemInfo {
    std::string itemName;
    int cost = 0;                 // hearts
    float scaleSizeInShop = 1.0f;
};

}  // namespace catnook
