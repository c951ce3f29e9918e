#pragma once

#include "game/ui/UIAreaScreen.h"

namespace catnook {

// The food floor's screen (ui/food_floor.json): its back button goes to the
// lounge, unless the player is busy (the tutorial, the cat food popup or
// any blocking window).
class UIFoodFloor : public UIAreaScreen {
public:
    void Back() override;
};

}  // namespace catnook
