#pragma once

#include <algorithm>

namespace testing_support {

// The tilt a player holds against a lean of `degrees` in the tilt games
// (they turn against the tilt): the further it leans, the harder the push back.
inline float CounterTilt(float degrees) { return std::clamp(degrees / 8.0f, -1.0f, 1.0f); }

}  // namespace testing_support
