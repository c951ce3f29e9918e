#pragma once

#include <string>
#include <vector>

#include "game/areas/Position.h"

namespace catnook {

// The scene map of an area: its numbered slots. The slot count is mapPos.size().
struct Map {
    std::string mapName;
    std::vector<Position> mapPos;

    int Count() const { return static_cast<int>(mapPos.size()); }
    bool HasSlot(int id) const { return id >= 0 && id < Count(); }
};

}  // namespace catnook
