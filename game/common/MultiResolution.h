#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneSingleton.h"

namespace catnook {

// Keeps the house's proportions on every screen. The areas are laid out for
// a 16:9 view, and the camera keeps that whole view on screen whatever the
// window's shape: a wider window shows more to the sides, a narrower one more
// above and below, and a resized window follows at once. The art is never
// stretched, so positions worked out for 16:9 hold everywhere: `baseScale`
// stays 1 and `scaleWidth` 0. Published in `ins` when it wakes.
class MultiResolution : public engine::Behaviour, public engine::SceneSingleton<MultiResolution> {
public:
    static constexpr int BaseWidth = 1280;
    static constexpr int BaseHeight = 720;

    // The house's horizontal scale on this screen: 1, the house is not stretched.
    float baseScale = 1.0f;
    // The horizontal world offset to add to positions worked out for 16:9: none.
    float scaleWidth = 0.0f;

    // Half the height and half the width of the view the areas are laid out for.
    float baseCamSizeHeight = 3.6f;
    float baseCamSizeWidth = 0.0f;

protected:
    void Awake() override;
};

}  // namespace catnook
