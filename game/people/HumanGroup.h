#pragma once

#include <vector>

#include "game/people/Human.h"

namespace catnook {

// The seats for the two people on one variant (or the porch).
struct HumanGroup {
    int mainIndex = 0;
    std::vector<Human> pos;

    // The player's seat (isMain) or the partner's. The partner takes the other
    // of the first two seats; with fewer than two there is none, which comes
    // back as a seat whose orderOverBaseLayer is Human::kNoSeat.
    Human GetHuman(bool isMain) const;
};

}  // namespace catnook
