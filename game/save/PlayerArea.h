#pragma once

#include "game/common/Enums.h"

namespace catnook {

// Lock state of one area; the list is indexed by AreaType.
struct PlayerArea {
    AreaType type = AreaType::Main;
    AreaState state = AreaState::Lock;

    bool operator==(const PlayerArea&) const = default;
};

}  // namespace catnook
