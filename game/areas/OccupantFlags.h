#pragma once

#include "game/areas/GuestSignals.h"
#include "game/areas/VisualItem.h"

namespace catnook {

// Who sat on the furniture that was taken away or covered, to be placed again
// once the area's slots are written.
struct OccupantFlags {
    bool visitor = false;
    bool cat = false;
    bool people = false;

    void Add(const VisualItem& visual) {
        visitor = visitor || visual.isHasVisitor;
        cat = cat || visual.isHasCat;
        people = people || visual.isHasHuman1 || visual.isHasHuman2;
    }
    bool Any() const { return visitor || cat || people; }
    // The visitors, the cats (through the area's signals) and the people
    // (HumanController.UpdatePosition), in this order, for whoever lost a seat.
    void Replace(const GuestSignals& guests) const;
};

}  // namespace catnook
