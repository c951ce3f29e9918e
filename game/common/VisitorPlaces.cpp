/*
 * Stores places as four-part tuples in a set: adding one twice changes nothing, and a lookup must
 * match all four parts.
 */
#include "game/common/VisitorPlaces.h"

namespace catnook {

void VisitorPlaces::Add(AreaType area, int itemType, int itemIndex, VisitorType visitor) {
    places_.emplace(area, itemType, itemIndex, visitor);
}

bool VisitorPlaces::CheckHasStateForVisitor(AreaType area, int itemType, int itemIndex, VisitorType visitor) const {
    return places_.contains({area, itemType, itemIndex, visitor});
}

}  // namespace catnook
