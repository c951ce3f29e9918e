#pragma once

#include <SDL.h>

#include <vector>

#include "engine/input/Input.h"

namespace engine {

// Turns SDL events into Input. The mouse's left button and touches both drive
// the primary pointer: the first finger down is the pointer until it lifts;
// mouse events SDL makes up from touches are ignored so a tap counts once.
// On desktop the arrow keys stand in for tilting the device: each held arrow
// tilts 1 g its way (diagonals normalised to 1 g). Typing and the editing
// keys go to Input's text events for the focused input field.
class SdlInput {
public:
    // Pointer positions are wanted in output pixels; pixelsPerPoint converts
    // mouse coordinates (window points) where the two differ (high-DPI).
    void SetOutput(Vec2 outputPixels, Vec2 pixelsPerPoint) { output_ = outputPixels; pixelsPerPoint_ = pixelsPerPoint; }

    void Handle(const SDL_Event& event, Input& input);

private:
    static void HandleEditingKey(const SDL_Keysym& key, Input& input);
    void UpdateTilt(Input& input) const;

    Vec2 output_{1280, 720};
    Vec2 pixelsPerPoint_{1, 1};
    std::vector<SDL_FingerID> fingers_;  // down now, in the order they went down
    bool hasPrimaryFinger_ = false;
    SDL_FingerID primaryFinger_ = 0;
    bool left_ = false, right_ = false, up_ = false, down_ = false;
};

}  // namespace engine
