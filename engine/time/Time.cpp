/*
 * Keeps a scaled and a real clock that advance together; a new time scale first counts in the next
 * Advance.
 */
#include "engine/time/Time.h"

#include <cmath>

namespace engine {

void Time::SetTimeScale(float scale) {
    if (std::isfinite(scale) && scale >= 0) timeScale_ = scale;
}

void Time::Advance(float unscaledDt) {
    if (!std::isfinite(unscaledDt) || unscaledDt < 0) unscaledDt = 0;
    ++frameCount_;
    unscaledDeltaTime_ = unscaledDt;
    deltaTime_ = unscaledDt * timeScale_;
    unscaledSeconds_ += unscaledDt;
    seconds_ += deltaTime_;
}

}  // namespace engine
