#pragma once

#include <memory>
#include <vector>

#include "engine/anim/Tween.h"

namespace engine {

// Tweens and calls laid out on one timeline, run as one tween. Its parts
// run on the sequence's clock (its time choice, loops and kill); their own
// loops are ignored, their delays shift their start.
class Sequence : public Tween {
public:
    Sequence() { ease = Ease::Linear; }

    // Places `part` to start at `at` seconds; the sequence grows to hold it.
    void Insert(float at, std::unique_ptr<Tween> part);
    // The start of the part added last (where Join places the next one).
    float LastStart() const { return lastStart_; }

    bool DependsOn(const GameObject* object) const override;

protected:
    void Render(float localTime) override;
    void OnLoop() override;

private:
    struct Part {
        float start;
        std::unique_ptr<Tween> tween;
        bool begun = false;
        bool done = false;
    };
    std::vector<Part> parts_;
    float lastStart_ = 0;
};

}  // namespace engine
