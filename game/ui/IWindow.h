#pragma once

#include "engine/scene/Behaviour.h"

namespace catnook {

// A window that is not one of the registry's popups but that the interface
// frame opens, and closes when a popup comes: the more-hearts window, which
// lives in a higher folder. The scene builder hands it to the registry.
class IWindow : public engine::Behaviour {
public:
    // The window is open; others may set it too (the more-hearts window's
    // flag also covers the television's reward window).
    bool isOnShow = false;

    virtual void OnShow() = 0;
    virtual void OnClose() = 0;
};

}  // namespace catnook
