#pragma once

#include "game/people/HumanInfo.h"

namespace catnook {

// One seat for a person. orderOverBaseLayer -100 means "no seat".
struct Human {
    static constexpr int kNoSeat = -100;

    int orderOverBaseLayer = 0;
    HumanInfo male;
    HumanInfo female;
};

}  // namespace catnook
