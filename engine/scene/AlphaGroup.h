#pragma once

#include "engine/scene/Component.h"

namespace engine {

// Multiplies the alpha of everything drawn by its object and the subtree
// below (world or interface). Groups nest by multiplying.
class AlphaGroup : public Component {
public:
    explicit AlphaGroup(float alpha = 1) : alpha_(alpha) {}

    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha) { alpha_ = alpha; }

private:
    float alpha_;
};

}  // namespace engine
