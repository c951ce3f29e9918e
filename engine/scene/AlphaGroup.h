#pragma once

#include "engine/scene/Component.h"

namespace engine {

// Multiplies the alpha of everything drawn by its object and the subtree
// below (world or interface). Groups nest by multiplying. On the interface a
// group can also let taps pass through its subtree (a window fading out).
class AlphaGroup : public Component {
public:
    explicit AlphaGroup(float alpha = 1) : alpha_(alpha) {}

    float Alpha() const { return alpha_; }
    void SetAlpha(float alpha) { alpha_ = alpha; }

    // When false the interface graphics below are not hit by the pointer.
    bool BlocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool blocks) { blocksRaycasts_ = blocks; }

private:
    float alpha_;
    bool blocksRaycasts_ = true;
};

}  // namespace engine
