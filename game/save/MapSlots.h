#pragma once

namespace catnook {

// How many slots each furnished area's map has: the positions of the area's
// scene map, which may change with the content between two saves.
struct MapSlots {
    int lounge = 0;
    int garden = 0;
    int bedroom = 0;
    int rooftop = 0;
};

}  // namespace catnook
