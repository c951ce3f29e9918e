#pragma once

#include <string>
#include <vector>

namespace engine {

// One look of a rig: the sprite drawn for each part.
struct RigSkin {
    std::string name;
    std::vector<std::string> sprites;  // by part index, names in the sprite library
};

}  // namespace engine
