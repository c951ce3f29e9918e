#pragma once

#include <vector>

namespace engine {

// A rectangle of the desktop in screen points (y down).
struct ScreenBox {
    int x = 0, y = 0, width = 0, height = 0;
    bool operator==(const ScreenBox&) const = default;
};

// Where a desktop window sits when it is not full screen, and whether it is
// full screen: what the game keeps to open the window the same way next time.
struct WindowPlace {
    ScreenBox windowed;
    bool fullScreen = false;
    bool operator==(const WindowPlace&) const = default;
};

// The box moved onto the displays: one that a display shows enough of to be
// grabbed stays where it is, its top edge pulled down onto that display; one
// that is off every display (a screen that was unplugged) goes to the middle
// of the first display, shrunk to fit it. Without displays it is left alone.
ScreenBox OntoDisplays(ScreenBox box, const std::vector<ScreenBox>& displays);

}  // namespace engine
