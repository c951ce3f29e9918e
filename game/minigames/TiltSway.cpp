/*
 * Computes a tilt offset from a side and a phase drawn once per turn, so within a turn it depends
 * on the time alone.
 */
#include "game/minigames/TiltSway.h"

#include <cmath>
#include <numbers>

#include "engine/core/Random.h"

namespace catnook {

void TiltSway::NewTurn() {
    engine::Random& random = engine::Random::Instance();
    side_ = random.Value() < 0.5f ? -1.0f : 1.0f;
    phase_ = random.Value();
}

// With the defaults the size runs from 0.1 to 0.3 g. A period of 0 leaves the steady lean.
float TiltSway::At(float seconds) const {
    const float swell = period > 0 ? std::sin(2 * std::numbers::pi_v<float> * (seconds / period + phase_)) : 0.0f;
    return side_ * (lean + wobble * swell);
}

}  // namespace catnook
