#pragma once

#include "game/save/EnumJson.h"

namespace catnook {

// Which one-time help dialogs of the areas were shown.
struct TutorialCheck {
    bool isTutBento = false;
    bool isTutGarden = false;
    bool isTutBedroom = false;
    bool isTutRooftop = false;

    bool operator==(const TutorialCheck&) const = default;
};
CATNOOK_JSON_RECORD(TutorialCheck, isTutBento, isTutGarden, isTutBedroom, isTutRooftop)

}  // namespace catnook
