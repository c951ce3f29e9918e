#pragma once

#include "game/common/Enums.h"

namespace catnook {

// Which one-time help dialogs of the areas were shown.
struct TutorialCheck {
    bool isTutBento = false;
    bool isTutGarden = false;
    bool isTutBedroom = false;
    bool isTutRooftop = false;

    bool operator==(const TutorialCheck&) const = default;
};

}  // namespace catnook
