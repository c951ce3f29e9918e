#pragma once

namespace catnook {

// The unsteady hand of the tilt games. A phone in a hand is never held
// quite still, and balancing against that is the game; the desktop's stand-ins
// for tilting (arrow keys, a drag, a stick, a script's `tilt`) hold perfectly
// still, so the ball or the dish would never move and every turn would be won
// by doing nothing. The sway is added to the device's tilt: a lean to one
// side, drawn for each turn, that slowly grows and eases but never changes
// side, so the player has to keep pushing back against it.
class TiltSway {
public:
    // g: the steady lean, and the slow swell on top of it (smaller, so the
    // side holds). Both 0 hold the device still.
    float lean = 0.2f;
    float wobble = 0.1f;
    // Seconds of one swell.
    float period = 2.5f;

    // Draws the side and the swell's phase for a new turn.
    void NewTurn();
    // The sway `seconds` into the turn, in g (positive tilts right).
    float At(float seconds) const;

private:
    float side_ = 1;
    float phase_ = 0;
};

}  // namespace catnook
