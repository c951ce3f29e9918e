#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// Pixels in memory, RGBA 8 bits a channel, rows top to bottom.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;

    bool Empty() const { return width == 0 || height == 0; }
};

}  // namespace engine
