#pragma once

#include <set>
#include <tuple>

#include "game/common/Enums.h"

namespace catnook {

// Which variant of which item type offers a visitor of which kind a place,
// area by area: the item types' authored visitor places, as plain data for
// the visitor records. Item types are the area's own enum as an int.
class VisitorPlaces {
public:
    void Add(AreaType area, int itemType, int itemIndex, VisitorType visitor);
    // True when variant itemIndex of item type itemType in `area` has a place
    // for `visitor`; false for anything never added.
    bool CheckHasStateForVisitor(AreaType area, int itemType, int itemIndex, VisitorType visitor) const;

private:
    using Place = std::tuple<AreaType, int, int, VisitorType>;
    std::set<Place> places_;
};

}  // namespace catnook
