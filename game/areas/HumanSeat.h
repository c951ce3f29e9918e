#pragma once

#include "game/people/Human.h"

namespace catnook {

class VisualItem;

// Where an area seats one of the two people: the seat on a placed item and
// what the area decides about it. The person's own type picks the male or
// female appearance of the seat.
struct HumanSeat {
    VisualItem* item = nullptr;  // the furniture, the person's new parent
    Human seat;                  // orderOverBaseLayer Human::kNoSeat: no seat, the person hides
    int sortingOrder = 0;        // the item's order + 2 × orderOverBaseLayer
    bool isWinter = false;       // today's weather is snow: winter clothes
    int characterIndex = 0;      // the character record: 0 the player, 1 the partner
    bool isActive = false;       // shown only while the area is the current one

    bool HasSeat() const { return seat.orderOverBaseLayer != Human::kNoSeat; }
};

}  // namespace catnook
