#pragma once

#include <functional>

#include "engine/anim/Tween.h"

namespace engine {

// A tween of one value: `begin` reads the start value, `apply` sets the
// value for an eased fraction of the way (which may overshoot 0..1).
class PropertyTween : public Tween {
public:
    std::function<void()> begin;
    std::function<void(float eased)> apply;

protected:
    void Begin() override {
        if (begin) begin();
    }
    void Render(float localTime) override {
        if (!apply) return;
        apply(Evaluate(ease, duration > 0 ? localTime / duration : 1.0f));
    }
};

}  // namespace engine
