#pragma once

#include <SDL.h>

#include <vector>

#include "engine/input/Input.h"

namespace engine {

// Turns SDL events into Input. The mouse's left button and touches both drive
// the primary pointer: the first finger down is the pointer until it lifts;
// mouse events SDL makes up from touches are ignored so a tap counts once.
// On desktop three things stand in for tilting the device, added up and held
// to 1 g: each held arrow tilts 1 g its way; a mouse drag tilts sideways, 1 g
// at a quarter of the output's width from where the button went down; a game
// controller's left stick tilts as far as it leans. Letter keys are reported
// as pressed; typing and the editing keys go to Input's text events for the
// focused input field; Escape, Enter and Tab go to its interface keys too.
class SdlInput {
public:
    // Output pixels of sideways drag for a tilt of 1 g: this share of the width.
    static constexpr float kDragShareForFullTilt = 0.25f;
    // A stick leaning less than this share of its range is read as centred.
    static constexpr float kStickDeadZone = 0.2f;

    SdlInput() = default;
    ~SdlInput();
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    // Pointer positions are wanted in output pixels; pixelsPerPoint converts
    // mouse coordinates (window points) where the two differ (high-DPI).
    void SetOutput(Vec2 outputPixels, Vec2 pixelsPerPoint) { output_ = outputPixels; pixelsPerPoint_ = pixelsPerPoint; }

    void Handle(const SDL_Event& event, Input& input);
    // Lets go of the controllers it opened (before SDL's controller subsystem goes).
    void CloseControllers();

private:
    static void HandleEditingKey(const SDL_Keysym& key, Input& input);
    void HandleController(const SDL_Event& event, Input& input);
    static void HandleInterfaceKey(const SDL_KeyboardEvent& key, Input& input);
    void UpdateTilt(Input& input) const;

    Vec2 output_{1280, 720};
    Vec2 pixelsPerPoint_{1, 1};
    std::vector<SDL_FingerID> fingers_;  // down now, in the order they went down
    bool hasPrimaryFinger_ = false;
    SDL_FingerID primaryFinger_ = 0;
    bool left_ = false, right_ = false, up_ = false, down_ = false;
    // The mouse drag that tilts: where the button went down, and how far sideways since.
    bool dragging_ = false;
    float dragStartX_ = 0;
    float dragTilt_ = 0;
    Vec2 stick_;
    std::vector<SDL_GameController*> controllers_;
};

}  // namespace engine
