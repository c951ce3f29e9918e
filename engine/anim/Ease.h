#pragma once

namespace engine {

// Easing curves: map a tween's progress 0..1 to the fraction of the way
// covered. Back and Elastic overshoot past 0 or 1 on purpose.
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};

// f(0) = 0 and f(1) = 1 for every curve; t is clamped to 0..1.
float Evaluate(Ease ease, float t);

}  // namespace engine
