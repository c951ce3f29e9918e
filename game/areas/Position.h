#pragma once

#include "engine/core/Vec2.h"

namespace catnook {

class HintItem;

// One numbered slot of an area's scene map.
struct Position {
    int index = 0;          // the slot id, equal to its place in the map
    int layerOrder = 0;     // sorting order of an item anchored here
    engine::Vec2 position;  // where the slot's hint marker stands, in area coordinates
    HintItem* hintItem = nullptr;  // the marker, once the area's scene is built
};

}  // namespace catnook
