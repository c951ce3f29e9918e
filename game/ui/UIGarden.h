#pragma once

#include "game/ui/UIAreaScreen.h"

namespace catnook {

// The garden's screen (ui/garden.json): its back button goes to the lounge.
class UIGarden : public UIAreaScreen {
public:
    void Back() override;
};

}  // namespace catnook
