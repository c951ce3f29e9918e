#pragma once

#include "game/ui/UIAreaScreen.h"

namespace catnook {

// The lounge's screen (ui/main_home.json): its back button goes to the food floor.
class UIMainHome : public UIAreaScreen {
public:
    void Back() override;
};

}  // namespace catnook
